/*
 * Reads the members of event groups; rows with the same `group` belong together, and
 * DesignMonsterEvent refers to that value.
 */
#include "design/core/monsters/design_monster_event_group.h"

REGISTER_TABLE(DesignMonsterEventGroup);

void DesignMonsterEventGroup::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._group = node.Int("group");
    row._monsterGrade = node.Short("monsterGrade");
    row._seed = node.Int("seed");
    row._monsterId = node.Ref("monsterId", "DesignMonster");
}
