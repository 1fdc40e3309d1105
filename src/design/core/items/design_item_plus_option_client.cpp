/*
 * Loads magic options, each an id with its sorted skill functions read from three short-named
 * columns, and indexes them by id.
 */
#include "design/core/items/design_item_plus_option_client.h"

REGISTER_TABLE(DesignItemPlusOptionClient);

void DesignItemPlusOptionClient::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._functionList = ReadSortedSkillFunctions(node, "cft", "cfc", "cfv");
}

void DesignItemPlusOptionClient::IndexRow(const Row& row) { _dicDesignItemMagic.Add(row->_id, row); }
