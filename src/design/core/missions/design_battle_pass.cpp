/*
 * Loads the levels of the battle passes and works out how far a number of points reaches. Init
 * must run first, once the table is loaded, as the other group methods work on the rows it
 * fetches. They walk these in the order they were read, so the rows must stand in rising level
 * order.
 */
#include "design/core/missions/design_battle_pass.h"

REGISTER_TABLE(DesignBattlePass);

void DesignBattlePass::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._groupId = node.Int("groupId");
    row._rewardLevel = node.Int("rewardLevel");
    row._needPoint = node.Int("needPoint");
    row._rewardType = node.Ref("rewardType", "DesignItem");
    row._rewardValue = node.Int("rewardValue");
    row._payedRewardType = node.Ref("payedRewardType", "DesignItem");
    row._payedRewardValue = node.Int("payedRewardValue");
}

void DesignBattlePass::IndexRow(const Row& row) {
    _dicDesignBattlePass.Add(row->_id, row);
    _dicDesignBattlePassGroup.GetOrAdd(row->_groupId).Add(row);
}

void DesignBattlePass::BattlePassGroup::Init(int groupId) {
    _designBattlePassList = TableOf<DesignBattlePass>().GetDataGroup(groupId);
    // Without this, a second Init would mix in the levels of the earlier group.
    _dictDesignBattlePassLevel.Clear();
    for (const Row& row : _designBattlePassList) _dictDesignBattlePassLevel.Add(row->_rewardLevel, row);
}

DesignBattlePass::Rows DesignBattlePass::BattlePassGroup::GetDataFromTotalPoint(int totalPoint) const {
    Rows reached;
    for (const Row& row : _designBattlePassList) {
        // Each level costs its own points: with costs of 10, 20 and 30, 35 points pay for two
        // levels and leave 5.
        if (totalPoint < row->_needPoint) break;
        totalPoint -= row->_needPoint;
        reached.Add(row);
    }
    return reached;
}

void DesignBattlePass::BattlePassGroup::GetLevel(int totalPoint, int& level, int& point) const {
    level = 0;
    point = totalPoint;
    for (const Row& row : GetDataFromTotalPoint(totalPoint)) {
        point -= row->_needPoint;
        ++level;
        // A gap in the reward levels also ends the count.
        if (!GetNextLevel(row->_rewardLevel)) break;
    }
}

void DesignBattlePass::BattlePassGroup::GetLevel(int totalPoint, int& level) const {
    int point = 0;
    GetLevel(totalPoint, level, point);
}

int DesignBattlePass::BattlePassGroup::GetTotalPoint() const {
    int total = 0;
    for (const Row& row : _designBattlePassList) total += row->_needPoint;
    return total;
}
