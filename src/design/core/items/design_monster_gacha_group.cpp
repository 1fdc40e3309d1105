/*
 * Loads the monsters of each gacha group with their seeds, appending every row to its group's list
 * so that row order is kept.
 */
#include "design/core/items/design_monster_gacha_group.h"

REGISTER_TABLE(DesignMonsterGachaGroup);

void DesignMonsterGachaGroup::ReadRow(const RowReader& node, Data& row) {
    row._groupId = node.Int("groupId");
    row._monsterId = node.Ref("monsterId", "DesignMonster");
    row._monsterSeed = node.Int("monsterSeed");
}

void DesignMonsterGachaGroup::IndexRow(const Row& row) {
    _dicDesignMonsterGachaGroup.GetOrAdd(row->_groupId).push_back(row);
}
