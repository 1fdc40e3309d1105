/*
 * Reads the monster factions, an id and a name each, and indexes them by id.
 */
#include "design/feature/world/design_camp.h"

REGISTER_TABLE(DesignCamp);

void DesignCamp::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
}

void DesignCamp::IndexRow(const Row& row) { _dicDesignCamp.Add(row->_index, row); }
