/*
 * Loads the battle pass missions, indexes them by id and by group, and draws random missions from
 * a group without repeats.
 */
#include "design/core/missions/design_battle_pass_mission_list.h"

#include "foundation/util.h"

REGISTER_TABLE(DesignBattlePassMissionList);

void DesignBattlePassMissionList::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._groupId = node.Int("groupId");
    row._stepGroup = node.Int("stepGroup");
    row._description = node.TextId("description");
    row._missionCondition = node.Int("missionCondition");
    row._missionValue = node.Int("missionValue");
    row._rewardId = node.Ref("rewardId", "DesignItem");
    row._rewardValue = node.Int("rewardValue");
    row._linkType = node.Int("linkType");
}

void DesignBattlePassMissionList::IndexRow(const Row& row) {
    _dicDesignBattlePassMissionList.Add(row->_id, row);
    _dicDesignBattlePassMissionListGroup.GetOrAdd(row->_groupId).Add(row);
}

DesignBattlePassMissionList::Rows DesignBattlePassMissionList::GetDataGroupRandom(int groupId, int maxCount) const {
    // Must be a copy, as the draw removes from it and the table's own group has to stay whole.
    Rows pool = GetDataGroup(groupId);
    // Asking for too many is only reported; the loop then stops at the empty pool and returns the
    // whole group in random order.
    if (maxCount > pool.Count()) NoData(groupId);
    Rows drawn;
    while (drawn.Count() < maxCount && !pool.empty()) {
        const int position = Util::Next(pool.Count());
        drawn.Add(pool[position]);
        pool.RemoveAt(position);
    }
    return drawn;
}
