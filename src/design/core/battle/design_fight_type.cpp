/*
 * Loads combat class names, keyed by an id read as a byte.
 */
#include "design/core/battle/design_fight_type.h"

REGISTER_TABLE(DesignFightType);

void DesignFightType::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Byte("id");
    row._name = node.TextId("name");
}

void DesignFightType::IndexRow(const Row& row) { _designFightType.Add(row->_id, row); }
