/*
 * Reads the id and the name of each monster size and files the row by id.
 */
#include "design/core/monsters/design_monster_size.h"

REGISTER_TABLE(DesignMonsterSize);

void DesignMonsterSize::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
}

void DesignMonsterSize::IndexRow(const Row& row) { _dicDesignMonsterSize.Add(row->_index, row); }
