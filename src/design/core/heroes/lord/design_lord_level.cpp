/*
 * Loads the lord's levels with their costs and bonuses, filed by lord and then level.
 */
#include "design/core/heroes/lord/design_lord_level.h"

REGISTER_TABLE(DesignLordLevel);

void DesignLordLevel::ReadRow(const RowReader& node, Data& row) {
    row._lordId = node.Ref("lordId", "DesignCharacter");
    row._level = node.Int("level");
    row._needGuardPost = node.Short("needGuardPost");
    row._needItemList = node.Amounts("needItemType", "needItemValue", Repeats::Replace, "DesignItem");
    // The four bonus columns begin with "need" although they fill the `_plus` fields, so the names
    // here must follow the table.
    row._plusHp = node.Short("needHp");
    row._plusAttack = node.Short("needAttack");
    row._plusAttack_m = node.Short("needAttack_m");
    row._plusDefense = node.Short("needDefense");
}

void DesignLordLevel::IndexRow(const Row& row) { _designLordLevelList.GetOrAdd(row->_lordId).Set(row->_level, row); }
