/*
 * Draws the held merchant's goods in a grid and runs the purchase, the dismissal and the advert
 * restock. InitPopup and later refreshes rebuild _dicGeneralStore from the merchant in the
 * inventory; a cell carries its slot number as its node name, which Message turns back into a slot
 * for SelectItem. Purchase answers come back through recvEnd, which redraws goods and money, while
 * isAds holds off presses during an advert.
 */
#include "features/world/merchant/popup_general_store.h"

#include "design/core/items/design_item.h"
#include "design/core/shop/design_general_store.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/shop/advert_rewards.h"
#include "features/world/merchant/merchant_endpoints.h"
#include "foundation/texts.h"
#include "protocol/events/event_prices.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextAskToBuy = 54501;
constexpr int kTextStaysHours = 62002;
constexpr int kTextStaysMinutes = 62003;
constexpr int kTextAboutToLeave = 62004;
constexpr int kTextNoRoomForGoods = 62006;
constexpr int kTextAskToDismiss = 62011;

// Kinds of price; 2 and 3 are both cash.
constexpr int kFree = 0;
constexpr int kForGold = 1;
constexpr int kForCash = 2;
constexpr int kForCashToo = 3;

bool IsForCash(const DesignGeneralStoreData& goods) {
    return goods._needItemType == kForCash || goods._needItemType == kForCashToo;
}

// Dereferences without a check: InitPopup closes the popup when no merchant is held, before it
// makes any other use of him.
GeneralStore& HeldMerchant() { return *Inventory::Instance()._generalStore; }

// Any kind of price but gold, free goods included, is paid at the cash sale.
int SaleOn(const DesignGeneralStoreData& goods) {
    return EventBuffs().GetPlayerBuffValue(goods._needItemType == kForGold
                                               ? EventBuff::type::down_generalStore_gold_price
                                               : EventBuff::type::down_generalStore_cash_price);
}

bool CanPayFor(const DesignGeneralStoreData& goods) {
    const GameData& account = GameData::Instance();
    // Event cash counts as cash here, so 30 cash and 20 event cash cover a price of 50.
    return (goods._needItemType == kForGold ? account._gold() : account._cash() + account._eventCash()) >=
           PopupGeneralStore::PriceToPay(goods);
}

}  // namespace

REGISTER_POPUP(PopupGeneralStore);

void PopupGeneralStore::InitPopup() {
    // The null test has to stand before isEventTime, which reads through the same pointer.
    if (!Inventory::Instance()._generalStore || !HeldMerchant().isEventTime()) return CloseNow();
    recvEnd();
    updateTime();
}

void PopupGeneralStore::recvEnd() {
    initList();
    UpdateMoneyInfo();
}

void PopupGeneralStore::OnAdsRefresh() {
    initList();
    // Presses are taken again only once the restocked list is drawn.
    isAds = false;
}

void PopupGeneralStore::initList() {
    _dicGeneralStore.Clear();
    bool hasBought = false;
    for (int slot = 0; slot < GeneralStore::kSlots; ++slot) {
        // Counted before the table lookup, so a sold slot still counts towards offering the advert
        // when its goods are left out of the grid.
        hasBought |= HeldMerchant().IsSold(slot);
        const auto goods = Tables().getDictionaryDesignGeneralStore().Get(HeldMerchant().GoodsId(slot));
        // UpdateShopInfo reads the item's name without a check and relies on unknown items being
        // dropped here.
        if (goods && Tables().GetDesignItem(goods->_itemType)) _dicGeneralStore.Add(slot, goods);
    }
    // Grid positions are not slots: if slot 1 is left out, slots 0 and 2 sit at positions 0 and 1.
    const List<int> slots = _dicGeneralStore.Keys();
    Find<Grid>("GachaList/ScrollView/Grid")
        .Show(slots.Count(), Find("Prefab_GeneralShopItem"), [&](Node& cell, int position) {
            UpdateShopInfo(cell, slots[position], *_dicGeneralStore.Get(slots[position]));
        });
    Show("Ads", hasBought && !GameData::Instance()._isGeneralStoreRefresh);
}

void PopupGeneralStore::UpdateShopInfo(View cell, int slot, const DesignGeneralStoreData& goods) {
    cell.GetNode().SetName(std::to_string(slot));
    cell.SetText("Name", Tables().String(Tables().GetDesignItem(goods._itemType)->_name));
    cell.SetText("Description", Format("x {0}", goods._itemValue));
    ShowRewardCard(cell.GetNode().Find("ItemPosition"), goods._itemType, goods._itemValue, CardType::Item_GeneralStore,
                   &BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode(), 5));
    cell.Show("Free", goods._needItemType == kFree);
    const CellPrice price = PriceInCell(goods);
    if (price.icon) cell.SetSprite("Cost/Icon", price.icon);
    cell.SetText("Cost/Label", Format("{0:N0}", price.price));
    cell.Show("Event", price.buff > 0);
    cell.Show("Prohibition", IsBought(goods._index));
}

PopupGeneralStore::CellPrice PopupGeneralStore::PriceInCell(const DesignGeneralStoreData& goods) {
    // Free goods return the defaults: price 0, no buff and no icon change.
    if (goods._needItemType == kFree) return {};
    // Only gold and cash prices take a buff and an icon of their own; any other kind stands at its table price.
    if (goods._needItemType != kForGold && !IsForCash(goods)) return {.price = goods._needItemValue};
    const int buff = SaleOn(goods);
    return {.price = LowerByBuff(goods._needItemValue, buff),
            .buff = buff,
            .icon = IsForCash(goods) ? "resourceicon-gem" : "resourceicon-gold"};
}

int PopupGeneralStore::PriceToPay(const DesignGeneralStoreData& goods) {
    return LowerByBuff(goods._needItemValue, SaleOn(goods));
}

bool PopupGeneralStore::IsBought(int goodsId) const {
    // Goods offered in several slots all read the flag of the first of them.
    for (const auto& [slot, goods] : _dicGeneralStore) {
        // If goods 7 stand in slots 1 and 4 and slot 1 is sold, both cells show as bought.
        if (goods->_index == goodsId) return HeldMerchant().IsSold(slot);
    }
    return false;
}

void PopupGeneralStore::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    SetText("Money/Count", Format("{0:N0}", account._gold()));
    SetText("Cash/Count", Format("{0:N0}", account._cash() + account._eventCash()));
    SetText("Ticket/Count", Format("{0:N0}", account._actionPoint()));
}

void PopupGeneralStore::updateTime() {
    const TimeSpan left = HeldMerchant().getSpanTime();
    // Three hours twenty gives the hours text with 3, forty-five minutes the minutes text with 45,
    // and less than a minute the text that he is about to leave.
    const int textId = left.Hours() >= 1     ? kTextStaysHours
                       : left.Minutes() >= 1 ? kTextStaysMinutes
                                             : kTextAboutToLeave;
    SetText("Human/Say/Label", Format(Tables().String(textId), left.Hours() >= 1 ? left.Hours() : left.Minutes()));
}

void PopupGeneralStore::Message(Button& button) {
    // The screen waits for the advert and its bonus before it takes any other press.
    if (isAds) return;
    // Goods cells are recognised by their parent, and their names are the slot numbers set in
    // UpdateShopInfo.
    if (button.GetNode().Parent()->Name() == "Grid") SelectItem(ParseInt(button.Name()));
    if (button.Name() == "Close") Close();
    if (button.Name() == "Ads") {
        // Set before the advert starts; OnAdsRefresh or OnAdsFail clears it, and until then
        // Message ignores presses, Close included.
        isAds = true;
        WatchAdvertFor(AdsIntegration::eType::generalstore_refresh_all, WhileAlive([this] { OnAdsFail(); }));
    }
    if (button.Name() == "Leave") {
        MsgBox::Ask(kTextAskToDismiss, [] {
            SendRequest<WWWGetGeneralStore>([](auto& input) { input._type = GetGeneralStoreParamInput::eType::Leave; });
        });
    }
}

// The checks run from room to sold to purse, and the question is asked only when all three pass.
void PopupGeneralStore::SelectItem(int slot) {
    if (GameData::Instance().isItemFull()) return ToastCenter(kTextNoRoomForGoods);
    const auto goods = _dicGeneralStore.Get(slot);
    if (IsBought(goods->_index)) return;
    if (!CanPayFor(*goods)) {
        MsgBox::Tell(Texts::kCannotPay);
        return;
    }
    // The question outlives this call, so the slot and goods are captured by value; the shared
    // pointer keeps the goods record alive if the list is rebuilt meanwhile.
    MsgBox::Ask(kTextAskToBuy, [slot, goods] {
        SendRequest<WWWBuyGeneralStore>([&](auto& input) {
            input._slot = static_cast<std::uint8_t>(slot);
            // Worked out when the player agrees, not when the question opens, so a sale that
            // changes in between alters the cost sent.
            input._reqCost = PriceToPay(*goods);
            input._buyGeneralStoreId = goods->_index;
        });
    });
}
