/*
 * Loads battle attributes by id and tracks the highest id seen.
 */
#include "design/core/battle/design_battle_attribute.h"

REGISTER_TABLE(DesignBattleAttribute);

void DesignBattleAttribute::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignBattleAttribute::IndexRow(const Row& row) {
    // The maximum does not depend on row order: ids 1, 5, 2 leave 5, which is an id and not a row
    // count.
    _dicDesignBattleAttribute.Add(row->_index, row);
    _lastBattleAttributeIdx = std::max(_lastBattleAttributeIdx, row->_index);
}
