/*
 * Keeps the list of rewards to sell and converts it to and from a bit mask. Bit n stands for entry
 * n of the dungeon's visit rewards, so a mask has meaning only together with the _dungeonId it was
 * made for.
 */
#include "state/records/expedition.h"

#include "design/core/items/design_item.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/table_manager.h"
#include "foundation/log.h"

namespace {

// Stops the shifts at bit 29, where 1 << position is still a positive int.
constexpr int kSellMaskBits = 30;

bool CanSellOnExpedition(int itemId) {
    constexpr int kEquipment = 1;
    const auto item = Tables().GetDesignItem(itemId);
    return item && static_cast<int>(item->_type) == kEquipment;
}

List<int> VisitRewardIds(int dungeonId) {
    const auto dungeon = dungeonId > 0 ? Tables().GetDungeon(dungeonId) : nullptr;
    return dungeon ? dungeon->_visitItemTypeList : List<int>();
}

std::string DescribeSellList(const List<int>& itemIds) {
    return Join(itemIds.Map([](int id) { return Format(", {0}", id); }), "");
}

}  // namespace

void ExpeditionQuickSettingData::AddSellItemId(int itemId) {
    if (CanSellOnExpedition(itemId) && !_sellItemList.Contains(itemId)) _sellItemList.Add(itemId);
}

void ExpeditionQuickSettingData::RemoveSellItemId(int itemId) {
    if (CanSellOnExpedition(itemId)) _sellItemList.Remove(itemId);
}

std::int16_t ExpeditionQuickSettingData::SellItemToBitShort() const {
    const List<int> rewards = VisitRewardIds(_dungeonId);
    int mask = 0;
    for (int itemId : _sellItemList) {
        const int position = rewards.IndexOf(itemId);
        // With rewards 101, 205 and 309, selling 101 and 309 gives 1 + 4 = 5. Ids that are not
        // among the rewards are left out.
        if (position >= 0 && position < kSellMaskBits) mask |= 1 << position;
    }
    return static_cast<std::int16_t>(mask);
}

void ExpeditionQuickSettingData::SetSellItem(int mask) {
    // Without a dungeon the list stays as it was; with one, a mask of zero or less empties it.
    if (_dungeonId < 1) return;
    _sellItemList.clear();
    if (mask < 1) return;
    const List<int> rewards = VisitRewardIds(_dungeonId);
    for (int position = 0; position < std::min(rewards.Count(), kSellMaskBits); ++position) {
        if (mask & 1 << position) _sellItemList.Add(rewards[position]);
    }
}

// Changes the list as well as logging it: the round trip through the mask puts the ids in reward
// order and drops those the mask cannot hold.
void ExpeditionQuickSettingData::PrintSellItemList() {
    const std::string before = DescribeSellList(_sellItemList);
    const std::int16_t mask = SellItemToBitShort();
    SetSellItem(mask);
    Log::Normal(Format("PrintSellItemList: {0} ({1}) ({2})", mask, before, DescribeSellList(_sellItemList)));
}
