/*
 * Declares a corridor row and the table that holds it. Callers reach a row by its id or, from an
 * item id, through a nested map keyed by row id. Monsters are kept as ids and resolved on demand.
 */
#pragma once

#include "design/table.h"

struct DesignMonsterData;

/// A boss of the dimension corridor.
struct DesignCorridorData {
    int _id = 0;
    int _groupIdx = 0;
    int _groupName = 0;
    int _groupDiffcult = 0;
    int _subIdx = 0;
    int _monsterId = 0;
    float _uiScale = 1;
    OrderedMap<int, int> _rewardList;
    OrderedMap<int, int> _firstRewardList;

    Shared<DesignMonsterData> GetDesignMonster() const;
};

class DesignCorridor : public Table<DesignCorridorData> {
public:
    Index<> _dicCorridor;
    Nested<> _dicCorridorFromItemIdToCorridorList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
