/*
 * Loads attribute stats and gathers them by group, in the order they are indexed, so one group can
 * hold a row for each of several battle attributes.
 */
#include "design/core/battle/design_attribute_stat.h"

REGISTER_TABLE(DesignAttributeStat);

void DesignAttributeStat::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._group = node.Int("group");
    row._attributeType = node.Ref("attributeType", "DesignBattleAttribute");
    row._attributeAttack = node.Int("attributeAttack");
    row._attributeDefense = node.Int("attributeDefense");
}

void DesignAttributeStat::IndexRow(const Row& row) { _dicDesignAttributeStat.GetOrAdd(row->_group).push_back(row); }
