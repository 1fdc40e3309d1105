#pragma once

#include "design/core/monsters/design_boss_reward.h"
#include "design/table.h"

/// The drops of a boss.
struct DesignBossMonsterData {
    int _index = 0;
    int _level = 0;
    int _getMedal = 0;
    /// By item; of two entries for one item, the first.
    OrderedMap<int, Shared<DesignBossRewardData>> _rewardItemList;
};

class DesignBossMonster : public Table<DesignBossMonsterData> {
public:
    Index<> _dicDesignBossMonster;
    /// By dropped item, then boss.
    Nested<> _dicDesignBossMonsterFromItemIdToBossList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
