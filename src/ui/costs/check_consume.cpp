/*
 * Keeps a list of item costs, draws it as a row of cards and tests it against what the player
 * holds. Conditions are added first; updateItemCondition then enters the check in a shared list of
 * live checks, merges duplicates and draws the slots. Through that shared list the static refresh
 * methods reach the checks that have been drawn. The tests go slot by slot and take the holding
 * from the currencies, or from the inventory for other ids.
 */
#include "ui/costs/check_consume.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "model/item.h"
#include "state/agit.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/base_card_tool_tip.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_base.h"

namespace {

constexpr int kEquipmentItemType = 1;
/// As a cost, this id stands for both kinds of cash together.
constexpr int kAnyCash = CurrencyId::kEventCash;

// Holds the checks that have been drawn. Walking a copy keeps the loops valid when a redraw adds
// to the list or prunes it.
struct LiveCostChecks {
    /// A copy, without those that have been destroyed.
    static List<Handle<CheckConsume>> All() {
        auto& checks = Service<LiveCostChecks>()._consumeScriptList;
        checks.RemoveIf([](const auto& check) { return !check; });
        return checks;
    }

    List<Handle<CheckConsume>> _consumeScriptList;
};

/// Nothing for an id that is paid from the items.
std::optional<std::int64_t> HeldCurrency(int itemId) {
    const GameData& account = GameData::Instance();
    if (itemId == CurrencyId::kGold) return account._gold();
    if (itemId == kAnyCash) return account._cash() + account._eventCash();
    if (itemId == CurrencyId::kGuildMedal) return account._agit->_dataGuild->_accumMedal;
    if (CurrencyId::IsExtra(itemId)) return account._currency->GetCurrency(CurrencyId::ExtraType(itemId));
    // An empty result differs from a holding of 0: it sends the caller on to the inventory.
    return std::nullopt;
}

}  // namespace

void CheckConsume::refreshConsume() {
    for (const auto& check : LiveCostChecks::All()) {
        // A check may be destroyed while earlier ones redraw, after the copy was made.
        if (check) check->refresh();
    }
}

void CheckConsume::refreshMultipleConsume(int multipleCount) {
    for (const auto& check : LiveCostChecks::All()) {
        if (check) check->updateItemCondition(nullptr, multipleCount);
    }
}

void CheckConsume::AddCondition(int itemId, std::int64_t count) {
    if (const auto item = Tables().GetDesignItem(itemId)) return _listItemCondition.Add({item, count});
    ReportFault(Format("{0} costs the item {1}, which does not exist", ClassName(), itemId));
}

void CheckConsume::AddNeed(int itemId, std::int64_t count) {
    if (itemId >= 1 && count >= 1) AddCondition(itemId, count);
}

void CheckConsume::ShowNeeds(const OrderedMap<int, int>& needs, PopupBase* parentPopup) {
    clear();
    for (const auto& [itemId, count] : needs) AddNeed(itemId, count);
    updateItemCondition(parentPopup, 1);
}

void CheckConsume::checkDuplicate() {
    OrderedMap<Shared<DesignItemData>, std::int64_t> totals;
    // Slots are tested one at a time, so duplicates must become one condition: with 4 held, costs
    // of 2 and 3 of one item would both pass, while the merged 5 does not. The list is emptied
    // first and refilled from the totals.
    for (const auto& [item, count] : std::exchange(_listItemCondition, {})) totals.GetOrAdd(item) += count;
    for (const auto& [item, count] : totals) _listItemCondition.Add({item, count});
}

int CheckConsume::ItemIdAt(int slot) const {
    return _listItemCondition.HasIndex(slot - 1) ? _listItemCondition[slot - 1]._designItem->_index : 0;
}

CheckConsume::eResult CheckConsume::check(int craftCount) const {
    // No conditions means that the action is free, so an empty list is completed.
    for (int slot = 1; slot <= _listItemCondition.Count(); ++slot) {
        if (const eResult result = checkItemSlot(slot, craftCount); result != eResult::result_Completed) return result;
    }
    return eResult::result_Completed;
}

CheckConsume::eResult CheckConsume::checkItemSlot(int slot, int craftCount) const {
    const int itemId = ItemIdAt(slot);
    if (itemId == 0) return eResult::result_require_Item;
    // A count below 1 is taken as one unit; 3 units at 20 need 60.
    if (SpendableCount(itemId) >= std::max(craftCount, 1) * _listItemCondition[slot - 1]._count)
        return eResult::result_Completed;
    if (itemId == CurrencyId::kGold) return eResult::result_require_Gold;
    // Currencies other than gold and cash are reported as a missing item.
    return itemId == kAnyCash ? eResult::result_require_Cash : eResult::result_require_Item;
}

std::int64_t CheckConsume::SpendableCount(int itemId) const {
    if (const auto currency = HeldCurrency(itemId)) return *currency;
    std::int64_t count = 0;
    for (const auto& [idx, item] : Inventory::Instance()._itemList) {
        if (item->_designId != itemId) continue;
        // Only equipment is put to checkEquipAttributeState; a piece it picks out adds nothing to
        // what can be spent.
        if (item->getDesignData()->_type != kEquipmentItemType || !checkEquipAttributeState(*item))
            count += item->_count;
    }
    return count;
}

bool CheckConsume::checkEquipAttributeState(const Item& itemData) const {
    return itemData._enchantLevel >= 1 || itemData._magicId > 0;
}

std::int64_t CheckConsume::checkMaxCraftItemSlot(int slot) const {
    const int itemId = ItemIdAt(slot);
    if (itemId == 0 || _listItemCondition[slot - 1]._count == 0) return 0;
    const auto currency = HeldCurrency(itemId);
    const std::int64_t held = currency ? *currency : Inventory::Instance().GetItemCount(itemId);
    // A holding of 25 pays for 2 units at 10, and a negative one counts as 0. The test above has
    // ruled out an amount of 0, by which this would divide.
    return std::max<std::int64_t>(held, 0) / _listItemCondition[slot - 1]._count;
}

std::int64_t CheckConsume::countItemSlot(int slot) {
    return ItemIdAt(slot) == 0 ? 0 : Inventory::Instance().GetItemCountNotEnchantMagic(ItemIdAt(slot));
}

void CheckConsume::updateItemCondition(PopupBase* parentPopup, int multipleCount) {
    // Entered once, at the first drawing; without this the static refreshes would pass the check
    // by.
    if (!LiveCostChecks::All().Contains(this)) Service<LiveCostChecks>()._consumeScriptList.Add(this);
    if (parentPopup) BindToolTip(*parentPopup);
    checkDuplicate();
    Grid* grid = TryFind<Grid>("ItemSet");
    if (!grid) return;
    // The grid's children set the number of slots, so those beyond the conditions are drawn empty,
    // and conditions beyond the grid go undrawn but are still tested.
    for (int slot = 1; slot <= grid->GetNode().ChildCount(); ++slot) {
        if (Node* holder = grid->TryFind(ToString(slot))) DrawSlot(*holder, slot, multipleCount);
    }
    grid->Reposition();
}

void CheckConsume::BindToolTip(PopupBase& parentPopup) {
    constexpr int kAbovePopup = 5;
    Node& popup = parentPopup.GetNode();
    _itemDropToolTip = BaseCardToolTip::AddRaised<ItemCardDropToolTip>(popup, popup.Get<Panel>().Depth() + kAbovePopup);
}

void CheckConsume::DrawSlot(Node& holder, int slot, int multipleCount) {
    ItemCard& card = CardIn<ItemCard>(holder);
    card.GetNode().SetName("ItemCard");
    if (ItemIdAt(slot) == 0) return card.setCard({}, CardType::Item_Normal);

    const auto cost = DisplayItem(ItemIdAt(slot), std::max(multipleCount, 1) * _listItemCondition[slot - 1]._count);
    card.setCard(cost, CardType::Item_Check_Condition, false, _itemDropToolTip.Get());
    card.setProhibition(checkItemSlot(slot, multipleCount) != eResult::result_Completed, countItemSlot(slot));
}
