/*
 * Loads advantage rows and files each under its four matching keys, so that a lookup goes from the
 * strong side to the weak side.
 */
#include "design/core/battle/design_advantage.h"

REGISTER_TABLE(DesignAdvantage);

void DesignAdvantage::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._strongType = node.Int("strongType");
    row._strongValue = node.Int("strongValue");
    row._weakType = node.Int("weakType");
    row._weakValue = node.Int("weakValue");
    row._damageValue = node.Int("damageValue");
    row._declineValue = node.Int("declineValue");
}

// The first three levels are created on demand; strong type 1, value 2 against weak type 4, value
// 3 lands at [1][2][4][3].
void DesignAdvantage::IndexRow(const Row& row) {
    _dicAdvantage.GetOrAdd(row->_strongType)
        .GetOrAdd(row->_strongValue)
        .GetOrAdd(row->_weakType)
        .Add(row->_weakValue, row);
}
