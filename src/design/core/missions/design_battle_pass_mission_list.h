#pragma once

#include "design/table.h"

struct DesignBattlePassMissionListData {
    int _id = 0;
    int _groupId = 0;
    int _stepGroup = 0;
    int _description = 0;
    /// A `DesignMissionListData::Condition`.
    int _missionCondition = 0;
    int _missionValue = 0;
    int _rewardId = 0;
    int _rewardValue = 0;
    int _linkType = 0;
};

/// The missions of the battle passes.
class DesignBattlePassMissionList : public Table<DesignBattlePassMissionListData> {
public:
    Row GetData(int battlePassId) const { return FindOrNone(_dicDesignBattlePassMissionList, battlePassId); }
    const Rows& GetDataGroup(int groupId) const { return FindOrNone(_dicDesignBattlePassMissionListGroup, groupId); }
    /// Up to `maxCount` different missions of the group, in the order drawn.
    Rows GetDataGroupRandom(int groupId, int maxCount) const;

    Index<> _dicDesignBattlePassMissionList;
    Groups<> _dicDesignBattlePassMissionListGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
