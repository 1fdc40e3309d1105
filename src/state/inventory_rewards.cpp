/*
 * Applies changes to items and currencies and counts how much of either the player has. Both kinds
 * share one id space for counting: an id is first tried as a currency, and only if that gives no
 * value are the item stacks added up. In a change list, an entry without an object index is a
 * currency, and its count is the new total. Interface updates wait until the whole list is
 * applied.
 */
#include "state/inventory.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "model/item.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/union_manager.h"

namespace {

// Overwrites the balance with the total; nothing is added to it. An id that is neither listed nor
// an extra currency is ignored.
void SetCurrencyTotal(GameData& account, int id, std::int64_t total) {
    switch (id) {
    case CurrencyId::kGold: account.set_gold(total); break;
    case CurrencyId::kEventCash: account.set_eventCash(ToInt32(total)); break;
    case CurrencyId::kCash: account.set_cash(ToInt32(total)); break;
    case CurrencyId::kActionPoint: account.set_actionPoint(ToInt32(total)); break;
    case CurrencyId::kPvpActionPoint: account.pvpActionPoint = static_cast<std::int16_t>(total); break;
    case CurrencyId::kDimensionTicket:
    case CurrencyId::kDimensionAP: account.dimensionAP = static_cast<std::int16_t>(total); break;
    case CurrencyId::kExploreActionPoint: account.exploreActionPoint = ToInt32(total); break;
    case CurrencyId::kDimensionCubeAP: account._dimensionCubeAP = ToInt32(total); break;
    case CurrencyId::kGuildMedal: break;  // They belong to the guild's record.
    default:
        if (CurrencyId::IsExtra(id)) account._currency->SetCurrency(CurrencyId::ExtraType(id), total);
    }
}

/// The amount of a currency that can be asked for as a material.
std::optional<std::int64_t> MaterialCurrencyTotal(const GameData& account, int id) {
    switch (id) {
    case CurrencyId::kGold: return account.gold;
    // Both kinds of cash count together: 300 cash and 50 event cash give 350. Widening to 64 bits
    // before the addition keeps the sum from overflowing.
    case CurrencyId::kEventCash: return std::int64_t{account.cash} + account.eventCash;
    case CurrencyId::kActionPoint: return account.actionPoint;
    case CurrencyId::kPvpActionPoint: return account._pvpActionPoint();
    }
    if (CurrencyId::IsExtra(id)) return account._currency->GetCurrency(CurrencyId::ExtraType(id));
    // Empty means "not a currency here", which differs from a balance of 0 and sends the caller on
    // to the items.
    return {};
}

// Knows more currencies than the material lookup and leaves the rest to it. Asking for cash gives
// the same combined sum as asking for event cash.
std::optional<std::int64_t> CurrencyTotal(const GameData& account, int id) {
    switch (id) {
    case CurrencyId::kExploreActionPoint: return account._exploreActionPoint();
    case CurrencyId::kDimensionCubeAP: return account._dimensionCubeAP;
    case CurrencyId::kDimensionAP: return account._dimensionAP();
    case CurrencyId::kCash: return MaterialCurrencyTotal(account, CurrencyId::kEventCash);
    default: return MaterialCurrencyTotal(account, id);
    }
}

// One design id can be spread over several stacks, so all matches are added; the test lets the
// caller leave some out.
template <class Test>
std::int64_t SumItems(const Inventory::ItemMap& items, int itemId, Test counts) {
    std::int64_t sum = 0;
    for (const auto& [idx, item] : items) {
        if (item->_designId == itemId && counts(*item)) sum += item->_count;
    }
    return sum;
}

// An item with magic is never plain. An enchant level rules out equipment only: equipment at level
// 3 is left out, while another type at level 3 still counts.
bool IsPlainMaterial(Item& item) {
    constexpr int kEquipment = 1;
    if (item._magicId > 0) return false;
    return item._enchantLevel < 1 || static_cast<int>(item.getDesignData()->_type) != kEquipment;
}

}  // namespace

// The counts are new totals, so applying the same list twice leaves the same amounts.
void Inventory::changeItemListData(const List<Shared<Item>>& list) {
    bool hasCurrency = false;
    for (const auto& entry : list) {
        // Real items have an _idx of at least 1; below that, _designId holds the currency id.
        if (entry->_idx < 1) {
            hasCurrency = true;
            SetCurrencyTotal(GameData::Instance(), entry->_designId, entry->_count);
        } else if (entry->_count < 1) {
            // A total of 0 means the stack is used up, so it is removed and not kept empty.
            RemoveItem(entry->_idx);
        } else if (_itemList.Contains(entry->_idx)) {
            changeItemCount(entry->_idx, entry->_count);
        } else {
            // Stores a copy, so the held item is not the object in the caller's list.
            AddItem(entry->Copy());
        }
    }
    // Runs once after the loop, so the checks and the view see the final amounts.
    UnionManager::Instance().CheckHave_Item_Count();
    Hooks::View().RefreshCosts();
    if (hasCurrency) Hooks::View().UpdateMoneyInfo();
    Hooks::View().UpdateDungeonPrices();
}

std::int64_t Inventory::GetItemCount(int itemId) const {
    const std::optional<std::int64_t> currency = CurrencyTotal(GameData::Instance(), itemId);
    return currency ? *currency : SumItems(_itemList, itemId, [](const Item&) { return true; });
}

// Uses the narrower currency lookup, so an id that only CurrencyTotal knows is searched for among
// the items. Enchanted equipment and items with magic are not counted.
std::int64_t Inventory::GetItemCountNotEnchantMagic(int itemId) const {
    const std::optional<std::int64_t> currency = MaterialCurrencyTotal(GameData::Instance(), itemId);
    return currency ? *currency : SumItems(_itemList, itemId, &IsPlainMaterial);
}

std::int64_t Inventory::GetSweepTicketCount() const {
    return GetItemCount(Tables().GameConfigInt("OTHER_FORTCLEARTICKET"));
}
