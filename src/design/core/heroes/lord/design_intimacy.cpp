/*
 * Loads the name text id of each intimacy step and keys the rows by id.
 */
#include "design/core/heroes/lord/design_intimacy.h"

REGISTER_TABLE(DesignIntimacy);

void DesignIntimacy::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
}

void DesignIntimacy::IndexRow(const Row& row) { _dicDesignIntimacy.Add(row->_id, row); }
