/*
 * Reads the format type and description text id of each passive function kind, and indexes the
 * rows by id.
 */
#include "design/core/heroes/design_character_function.h"

REGISTER_TABLE(DesignCharacterFunction);

void DesignCharacterFunction::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._formatType = node.Byte("formatType");
    row._description = node.TextId("description");
}

void DesignCharacterFunction::IndexRow(const Row& row) { _dicDesignCharacterFunction.Add(row->_index, row); }
