/*
 * Reads timed events and indexes them by id. Each row pairs battle types with reward counts by
 * position, and offers the pairs one at a time or as a map.
 */
#include "design/core/events/design_period_event.h"

REGISTER_TABLE(DesignPeriodEvent);

void DesignPeriodEvent::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._startDate = node.Date("startDate");
    row._endDate = node.Date("endDate");
    row._winRewardId = node.Ref("winRewardId", "DesignItem");
    row._rewardApplyBattle = node.Ints("rewardApplyBattle");
    row._winRewardValue = node.Ints("winRewardBattle");
    row._bonusCharacterId = node.Refs("bonusCharacterId", "DesignCharacter");
    row._makeItemType = node.Ref("makeItemType", "DesignItem");
}

void DesignPeriodEvent::IndexRow(const Row& row) { _dicPeriodEvent.Add(row->_id, row); }

int DesignPeriodEventData::GetWinRewardValue(int battleType) const {
    // With battle types 3, 7 and counts 10, 20, type 7 is at position 1 and yields 20.
    const int position = _rewardApplyBattle.IndexOf(battleType);
    if (position >= _winRewardValue.Count()) NoData(battleType);
    return _winRewardValue.Get(position);
}

OrderedMap<int, int> DesignPeriodEventData::GetRewardList() const {
    OrderedMap<int, int> rewards;
    if (_rewardApplyBattle.empty() || _winRewardValue.empty()) return rewards;
    // Lists of unequal length cannot be paired, so the mismatch is logged and the map stays empty.
    if (_rewardApplyBattle.Count() != _winRewardValue.Count()) {
        Log::Format("rewardApplyBattle.Length != winRewardValue.Length (_id: {0})", _id);
        return rewards;
    }
    // The size of the map doubles as the position of the next count, which requires the battle
    // types to be distinct.
    for (const int battleType : _rewardApplyBattle) rewards.Add(battleType, _winRewardValue[rewards.Count()]);
    return rewards;
}
