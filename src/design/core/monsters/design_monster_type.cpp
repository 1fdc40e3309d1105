/*
 * Reads the id and the name of each monster type and files the row by id.
 */
#include "design/core/monsters/design_monster_type.h"

REGISTER_TABLE(DesignMonsterType);

void DesignMonsterType::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
}

void DesignMonsterType::IndexRow(const Row& row) { _dicDesignMonsterType.Add(row->_index, row); }
