/*
 * Reads the regions, a group number and a name each, and indexes them by that number.
 */
#include "design/feature/world/design_world_group.h"

REGISTER_TABLE(DesignWorldGroup);

void DesignWorldGroup::ReadRow(const RowReader& node, Data& row) {
    row._group = node.Short("worldGroup");
    row._name = node.TextId("name");
}

void DesignWorldGroup::IndexRow(const Row& row) { _dicDesignWorldGroup.Add(row->_group, row); }
