#pragma once

#include "protocol/items/item_records.h"
#include "ui/cards/item_slots.h"
#include "ui/popup/popup_base.h"

class ItemList;
class PopupItemDivide;

/// Sells many items at once: the player fills sixty slots from a working copy of the bag, and sells them together.
class PopupItemSell : public Popup<PopupType::ItemSell> {
public:
    static constexpr int kSlots = ItemSlots::kSlots;

    void InitPopup();
    void Message(Button& button) override;
    /// The price has been confirmed.
    void onSell();
    /// Empties the sale slots after a sale.
    void endSell();
    void ReloadList();
    ItemList& getItemList() const { return *_listScript; }

    /// The items of the slots in slot order, packed as the request carries them: a new pack after every twelfth.
    static List<SellItemParamInput::SellData> Pack(const List<Shared<Item>>& slots);

private:
    void SelectItem(const Shared<BaseObject>& data, bool isDropped);
    void resultDevide(const Shared<Item>& item);
    void addSelectedItem(const Shared<Item>& item);
    void UpdateSelectedItem();
    void getTotalSellPrice();
    bool ExistSellItem() const;
    void onReleaseSell(Button& button);
    void OnSellConfirm(bool result);
    /// The player goes on although failed upgrades lose their bonus.
    void onWarring(Button* button);
    void ShowPrice();

    Handle<ItemList> _listScript;
    ItemSlots _sellItems;
    Handle<PopupItemDivide> _dividePopup;
    bool _isMaxCount = false;
    Handle<Button> _btn;
    std::int64_t _sellPrice = 0;
};
