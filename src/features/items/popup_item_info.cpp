/*
 * Lists the player's items, shows the chosen one in a pane and starts what can be done with it:
 * upgrade, use, or put up for auction. The pane remembers an index instead of an item, and each
 * draw and each action looks it up in the inventory afresh. A choice in the list runs through
 * SelectItem to UpdateItemInfo, which redraws the card, the details and the buttons. Using an item
 * first checks the storage that its contents would fill, may ask the player, and keeps its request
 * in _www, where a later use replaces it.
 */
#include "features/items/popup_item_info.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/auction/popup_auction.h"
#include "features/items/item_details.h"
#include "features/items/item_endpoints.h"
#include "features/items/popup_item_sell.h"
#include "features/items/popup_item_upgrade.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/account/popup_name_input.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextUseOnly = 53577;
constexpr int kTextFailuresLost = 53708;

using functionType = DesignItemData::functionType;

enum class Holding { None, Heroes, Monsters, Items };

// None means that no storage is checked before the use.
Holding StorageFilledBy(functionType type) {
    switch (type) {
    case functionType::character:
    case functionType::gachaCharacter: return Holding::Heroes;
    case functionType::monster:
    case functionType::gachaMonster: return Holding::Monsters;
    case functionType::randomItemSingleMail:
    case functionType::randomItemSingleOpen: return Holding::Items;
    default: return Holding::None;
    }
}

/// How many more the storage takes, and whether `count` more would overflow it.
std::pair<std::int64_t, bool> RoomIn(Holding storage, std::int64_t count) {
    // The room can be negative when more is held than the limit: 103 of 100 gives -3, which
    // UseItem raises to 0. The overflow flag comes from the account and not from this subtraction,
    // so UseItem tests both.
    const GameData& account = GameData::Instance();
    const Inventory& inventory = Inventory::Instance();
    const int adding = ToInt32(count);
    switch (storage) {
    case Holding::Heroes:
        return {account.getCharacterInventoryMax() - inventory.GetCharacterCount(), account.isCharacterFull(adding)};
    case Holding::Monsters:
        return {account.getMonsterInventoryMax() - inventory.GetMonsterCount(), account.isMonsterFull(adding)};
    case Holding::Items: return {account.getItemInventoryMax() - inventory.GetItemCount(), account.isItemFull(adding)};
    case Holding::None: break;
    }
    return {count, false};
}

// The item text is also what None would get, but UseItem asks for a text only when there is a
// storage.
int FullText(Holding storage) {
    return storage == Holding::Heroes     ? Texts::kNoHeroRoom
           : storage == Holding::Monsters ? Texts::kNoMonsterRoom
                                          : Texts::kItemsFull;
}

constexpr std::array kButtonGroups{"Sell", "Sell_Upgrade", "Sell_Auction", "Sell_Use"};

}  // namespace

REGISTER_POPUP_WITH(PopupItemInfo, [](PopupItemInfo& popup, const auto& words) {
    popup.InitPopup(!words.empty() && words[0] == "true");
});

// The tool tip is added before UpdateItemInfo, which fetches it from the node. That first draw has
// no item; OnSellBack then sets off the choice of the first card.
void PopupItemInfo::InitPopup(bool isAuction) {
    _isAuction = isAuction;
    _listScript = AddObjectList<ItemList>(Find("PositionList"));
    _listScript->GetNode().SetName("ItemList");
    _listScript->_isCheckNewMark = true;
    _listScript->init(CardType::Item_Inventory_SelectItem, 7, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectItem(data); });
    Panel::Raise(_listScript->getScrollView().GetNode(), GetNode().Get<Panel>().Depth());
    if (isAuction) _listScript->Hide("TopButton/ListCount/Extend");
    // In auction mode these settings last, because UpdateItemInfo leaves the buttons alone there.
    Show("Sell_Auction", isAuction);
    Hide("Sell");
    Show("Sell_Upgrade", !isAuction);
    Hide("Sell_Use");
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    UpdateItemInfo(0);
    OnSellBack();
}

void PopupItemInfo::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "Exit") return Close();
    if (name == "Sell") return Popups().Show<PopupItemSell>().InitPopup();
    if (name == "Upgrade") {
        const auto item = ShownItem();
        // Anything but equipment is passed on as 0, the index that stands for no item.
        const bool isEquipment = item && item->getDesignData()->_type == kEquipmentItemType;
        return Popups().Show<PopupItemUpgrade>().InitPopup(isEquipment ? item->_idx : 0);
    }
    if (name == "Use") return UseItem(button);
    if (name == "Sell_Auction") return SellAtAuction(button);
}

void PopupItemInfo::OnSellBack() {
    if (!Inventory::Instance().getItemList().empty()) {
        // The popup may be closed before the delay is over, hence WhileAlive.
        Delay(0.21f, WhileAlive([this] { _listScript->FirstCardSelect(); }));
        return;
    }
    Show("NoItem");
    Hide("Info");
    for (const char* group : kButtonGroups) Hide(group);
}

void PopupItemInfo::initList() { _listScript->initList(false, true); }

void PopupItemInfo::ReloadList() { _listScript->onSortAndFilter(ItemFilter::max, true, false); }

void PopupItemInfo::ReloadAfterUse() {
    ReloadList();
    // While a card is chosen, the list's release redraws the pane through the selection callback. With none chosen
    // (the chosen card tapped again, which releases it, or an earlier use that released it), the release redraws
    // nothing, and the pane would go on showing a stack that the use took whole, or its count before the use.
    UpdateItemInfo(0);
}

// Index 0 means nothing has been chosen. An item may have left the inventory since it was chosen,
// so callers test the result for null.
Shared<Item> PopupItemInfo::ShownItem() const {
    return _shownIdx == 0 ? nullptr : Inventory::Instance().GetItemData(_shownIdx);
}

void PopupItemInfo::SelectItem(const Shared<BaseObject>& data) {
    // Null data, a released card, leaves the index as it was: the pane keeps showing the last
    // item, and the buttons still act on it.
    if (data) _shownIdx = data->_idx;
    UpdateItemInfo(0);
}

void PopupItemInfo::UpdateItemInfo(std::int64_t deleteIdx) {
    // The pane forgets its item when that is the one being deleted; 0 stands for no deletion.
    if (deleteIdx != 0 && deleteIdx == _shownIdx) _shownIdx = 0;
    const auto item = ShownItem();
    ShowItemCard(Find("Info/PositionCard"), item, CardType::Item_Inventory_Selected,
                 &GetNode().Get<ItemCardDropToolTip>());
    ShowItemDetails(Find("Info"), item);
    // Sets the buttons for the case of no item first, since the next line may return. In that
    // state the upgrade group shows and the use group does not.
    if (!_isAuction) ShowButtons(false, false);
    if (!item || _isAuction) return;
    const DesignItemData& design = *item->getDesignData();
    ShowButtons(design.isActive(), design._type == kEquipmentItemType);
}

// At least one group is on show: an unusable item gets the upgrade group, and a usable one that is
// not equipment gets the use group alone.
void PopupItemInfo::ShowButtons(bool isUsable, bool isEquipment) {
    Hide("Sell");
    // A usable piece of equipment offers both groups.
    Show("Sell_Upgrade", !isUsable || isEquipment);
    Show("Sell_Use", isUsable);
}

bool PopupItemInfo::checkEnchantFail(const Item& item) const {
    return item._idx >= 1 && GameData::Instance().isEnchantItemFail(item._idx);
}

// Uses the whole stack where it fits. For a stack of 10 that fills a storage, 4 free places lead
// to a question and a request for 4, no free place leads to a toast, and 10 or more send all 10.
void PopupItemInfo::UseItem(Button& button) {
    const auto item = ShownItem();
    if (!item) return;
    const std::int64_t count = item->_count;
    const DesignItemData& design = *item->getDesignData();
    // A name change needs the new name first, so the item is handed to the name popup before that
    // is initialised, and no request is made here.
    if (design._useFunctionType == functionType::changeUserName) {
        auto& names = Popups().Show<PopupNameInput>();
        names._item = item;
        return names.InitPopup();
    }
    const Holding storage = StorageFilledBy(design._useFunctionType);
    const auto [room, overflows] = RoomIn(storage, count);
    const std::int64_t free = std::max<std::int64_t>(0, room);
    if (storage != Holding::None && free == 0 && overflows) return ToastCenter(FullText(storage));
    if (storage != Holding::None && free > 0 && free < count && overflows) {
        // Only part of the stack fits: the request waits for the player's word.
        if (_www) _www->Dispose();
        // Item and count are fixed now and only the sending waits, so choosing another card while
        // the question is open does not change what is used.
        auto& www = WebConnector::Instance().Add<WWWUseItem>();
        www._inputParam._useItem = item;
        www._inputParam._count = free;
        _www = www;
        // The handle is tested when the answer comes, because the request may have been disposed
        // of by then.
        MsgBox::Ask(Format(Tables().String(kTextUseOnly), free), WhileAlive([this] {
                        if (_www) _www->Req();
                    }));
        return;
    }
    SendUse(count, &button);
}

void PopupItemInfo::SendUse(std::int64_t count, Button* button) {
    const auto item = ShownItem();
    if (!item || count < 1) return;
    // The previous request is disposed of before the handle is overwritten, after which it could
    // no longer be reached from here.
    if (_www) _www->Dispose();
    auto& www = WebConnector::Instance().Add<WWWUseItem>(button);
    www._inputParam._useItem = item;
    www._inputParam._count = count;
    _www = www;
    www.Req();
}

void PopupItemInfo::SellAtAuction(Button& button) {
    const auto item = ShownItem();
    if (!item) return;
    const int ban = item->getDesignData()->_banAuction;
    // A ban of 2 keeps an item off the auction's own lists, but it may still be put up.
    if (ban == 1 || ban == 3 || item->_isAttribution) return void(MsgBox::Tell(Texts::kNoAuction));
    // Holds an index and a handle, because the player may answer after the item or the button is
    // gone. It does not touch this popup, so it needs no WhileAlive.
    const auto putUp = [idx = item->_idx, button = Handle<Button>(button)] {
        Popups().IfOpen(&PopupAuction::SellItem, idx, button.Get(), false);
    };
    // Without recorded upgrade failures the item is put up at once; otherwise the player is asked
    // first.
    if (!checkEnchantFail(*item)) return putUp();
    MsgBox::Ask(kTextFailuresLost, putUp);
}
