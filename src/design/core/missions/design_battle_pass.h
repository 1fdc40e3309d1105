#pragma once

#include "design/table.h"

struct DesignBattlePassData {
    int _id = 0;
    int _groupId = 0;
    int _rewardLevel = 0;
    /// Counted from the level before.
    int _needPoint = 0;
    int _rewardType = 0;
    int _rewardValue = 0;
    int _payedRewardType = 0;
    int _payedRewardValue = 0;
};

/// The levels of each battle pass, with their free and premium rewards.
class DesignBattlePass : public Table<DesignBattlePassData> {
public:
    /// The ladder of one battle pass.
    class BattlePassGroup {
    public:
        void Init(int groupId);

        const Rows& GetList() const { return _designBattlePassList; }
        Row GetDataFromLevel(int level) const { return FindOrNone(_dictDesignBattlePassLevel, level); }
        Row GetNextLevel(int level) const { return GetDataFromLevel(level + 1); }
        /// The levels that the points pay for.
        Rows GetDataFromTotalPoint(int totalPoint) const;
        /// `point` is what is left towards the next level, or beyond the last.
        void GetLevel(int totalPoint, int& level, int& point) const;
        void GetLevel(int totalPoint, int& level) const;
        int GetTotalPoint() const;

    private:
        Rows _designBattlePassList;
        Index<> _dictDesignBattlePassLevel;
    };

    Row GetData(int id) const { return FindOrNone(_dicDesignBattlePass, id); }
    const Rows& GetDataGroup(int groupId) const { return FindOrNone(_dicDesignBattlePassGroup, groupId); }

    Index<> _dicDesignBattlePass;
    Groups<> _dicDesignBattlePassGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
