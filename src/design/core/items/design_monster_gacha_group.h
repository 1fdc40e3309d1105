/*
 * Declares the table that lists monsters by group, where one group id leads to many rows rather
 * than one.
 */
#pragma once

#include "design/table.h"

/// A monster of a gacha group.
struct DesignMonsterGachaGroupData {
    int _groupId = 0;
    int _monsterId = 0;
    int _monsterSeed = 0;
};

class DesignMonsterGachaGroup : public Table<DesignMonsterGachaGroupData> {
public:
    Groups<> _dicDesignMonsterGachaGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
