#pragma once

#include "model/item.h"
#include "ui/popup/popup_base.h"

class ItemList;
class WWWUseItem;

/// The player's items, with the chosen one's details and what can be done with it.
class PopupItemInfo : public Popup<PopupType::ItemInfo> {
public:
    /// The auction house opens it to choose what to put up.
    void InitPopup(bool isAuction);
    void Message(Button& button) override;

    /// Chooses the first item again, or shows that there is none.
    void OnSellBack();
    /// After a purchase: the list is read again where it stands.
    void initList();
    /// After an answer changed the items: the list is rebuilt where it stands, keeping its filter.
    void ReloadList();
    /// After a use: the list as above, and the pane drawn again.
    void ReloadAfterUse();
    ItemList& getItemList() const { return *_listScript; }

private:
    void SelectItem(const Shared<BaseObject>& data);
    void UpdateItemInfo(std::int64_t deleteIdx);
    /// The item that the pane shows, as the inventory holds it now.
    Shared<Item> ShownItem() const;
    bool checkEnchantFail(const Item& item) const;
    void UseItem(Button& button);
    void SendUse(std::int64_t count, Button* button);
    void SellAtAuction(Button& button);
    void ShowButtons(bool isUsable, bool isEquipment);

    Handle<ItemList> _listScript;
    std::int64_t _shownIdx = 0;
    bool _isAuction = false;
    /// The use request that waits for the player's answer; it is gone once it has been answered.
    Handle<WWWUseItem> _www;
};
