/*
 * Prices recipes and keeps track of the equipment picked to pay for them. An `init` fills the
 * slots of the base class, counting a slot notes an item that needs a pick, and `SelectEquip`
 * moves it to the picked lists. The trade center reworks amounts before they become slots.
 */
#include "ui/costs/check_consume_production.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/town/design_production.h"
#include "features/events/event_buff_manager.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/union_manager.h"

REGISTER_COMPONENT(CheckConsumeFacility);
REGISTER_COMPONENT(CheckConsumeTradeCenter);

namespace {

int TradeDiscount(int worldId, int itemId) {
    return EventBuffs().GetPlayerBuffValue(EventBuff::type::down_otherworld_trade_center_product_price,
                                           {._otherWorldId = worldId, ._itemId = itemId});
}

}  // namespace

// The picks go with the slots: one left from an earlier recipe would count as known and keep
// `countItemSlot` from asking again.
void CheckConsumeProduction::clear() {
    CheckConsume::clear();
    _selectEquipList.clear();
    _selectEquipResultIdList.clear();
    _selectEquipResultIdxList.clear();
}

std::int64_t CheckConsumeProduction::countItemSlot(int slot) {
    const int itemId = ItemIdAt(slot);
    if (itemId == 0) return 0;
    const std::int64_t total = Inventory::Instance().GetItemCount(itemId);
    const bool isKnown = _selectEquipList.Contains(itemId) || _selectEquipResultIdList.Contains(itemId);
    // A base count that differs from the full holding marks the item for a pick: with 5 held and 3
    // counted by the base, 5 is returned and the id is listed, unless it already waits or has been
    // picked.
    if (total != CheckConsume::countItemSlot(slot) && !isKnown) _selectEquipList.Add(itemId);
    return total;
}

// Slots count from 1, and the scarcest decides: 7, 3 and 5 units give 3.
std::int64_t CheckConsumeProduction::GetMaxCraftCount() const {
    std::int64_t most = checkMaxCraftItemSlot(1);
    for (int slot = 2; slot <= _listItemCondition.Count(); ++slot) most = std::min(most, checkMaxCraftItemSlot(slot));
    return most;
}

// The two result lists grow together, so one position gives an item id and the piece chosen for
// it.
void CheckConsumeProduction::SelectEquip(int itemId, std::int64_t itemIdx) {
    _selectEquipResultIdList.Add(itemId);
    _selectEquipResultIdxList.Add(itemIdx);
    _selectEquipList.Remove(itemId);
}

void CheckConsumeFacility::init(const Shared<DesignProductionData>& designProduction, PopupBase* parentPopup) {
    ShowNeeds(designProduction->_needItemList, parentPopup);
}

int CheckConsumeTradeCenter::Discounted(int amount, int discount) {
    constexpr double kFivePlaces = 100'000;
    // 1000 less 2500 gives 1000 + 1000 * -0.25 = 750. Rounding to five places takes off float
    // noise before the conversion, so 6.9999995 counts as 7; a discount above 10000 ends at 0.
    const float lowered =
        static_cast<float>(amount) + static_cast<float>(amount) * (static_cast<float>(discount) / -10000.0f);
    return std::max(0, ToInt32(std::round(lowered * kFivePlaces) / kFivePlaces));
}

void CheckConsumeTradeCenter::init(const Shared<DesignProductionData>& designProduction, PopupBase* parentPopup,
                                   int worldId, bool& productEventBuff) {
    clear();
    for (auto [itemId, amount] : designProduction->_needItemList) {
        if (itemId < 1 || amount < 1) continue;
        if (itemId == CurrencyId::kGold) {
            // Both terms start from the row's amount: 900 and 50 make 950. An event discount then
            // applies to that sum.
            amount =
                ToInt32(Inventory::Instance().CalcIndustryValue(amount, IndustryFunctionType::TradeCenter_SaleGold)) +
                ToInt32(UnionManager::CalcUnionBonusValue(amount, UnionManager::FunctionType::TradeCenter_SaleGold,
                                                          worldId));
        }
        if (const int discount = TradeDiscount(worldId, itemId); discount > 0) {
            productEventBuff = true;
            amount = Discounted(amount, discount);
        }
        AddCondition(itemId, amount);
    }
    updateItemCondition(parentPopup, 1);
}
