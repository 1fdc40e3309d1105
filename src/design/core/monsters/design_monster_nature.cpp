/*
 * Reads the id and the name of each monster nature and files the row by id.
 */
#include "design/core/monsters/design_monster_nature.h"

REGISTER_TABLE(DesignMonsterNature);

void DesignMonsterNature::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
}

void DesignMonsterNature::IndexRow(const Row& row) { _dicDesignMonsterNature.Add(row->_index, row); }
