#pragma once

#include "protocol/items/item_records.h"
#include "ui/cards/item_picker.h"
#include "ui/popup/popup_base.h"

class ItemList;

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
    ItemList& getItemList() const { return _picker.Bag(); }

    /// The items of the slots in slot order, packed as the request carries them: a new pack after every twelfth.
    static List<SellItemParamInput::SellData> Pack(const List<Shared<Item>>& slots);

private:
    bool ExistSellItem() const;
    void OnSellConfirm(bool result);
    /// The player goes on although failed upgrades lose their bonus.
    void onWarring(Button* button);
    void ShowPrice();

    ItemPicker _picker;
    Handle<Button> _btn;
};
