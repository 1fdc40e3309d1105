/*
 * Groups bonus rows by enchant level, then job grade.
 */
#include "design/core/events/design_advent_bonus.h"

REGISTER_TABLE(DesignAdventBonus);

void DesignAdventBonus::ReadRow(const RowReader& node, Data& row) {
    row._enchant = node.Int("enchant");
    row._characterJobGrade = node.Int("characterJobGrade");
    row._bonusBalance = node.Int("bonusBalance");
}

void DesignAdventBonus::IndexRow(const Row& row) {
    // One outer entry arises per distinct level, so levels 0 to 5 make GetMaxEnchant return 6 - 1
    // = 5.
    _dicAdventBonus.GetOrAdd(row->_enchant).TryAdd(row->_characterJobGrade, row);
}
