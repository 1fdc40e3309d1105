/*
 * Loads the levels of the guard posts and files each under its post and then its level; the rows
 * have no id of their own, so that pair identifies them.
 */
#include "design/feature/other_world/design_guard_post_level.h"

REGISTER_TABLE(DesignGuardPostLevel);

void DesignGuardPostLevel::ReadRow(const RowReader& node, Data& row) {
    row._guardPostId = node.Ref("guardPostId", "DesignGuardPost");
    row._level = node.Short("level");
    row._explorePoint = node.Int("explorePoint");
    row._needItemList = node.Amounts("needItemType", "needItemValue", Repeats::Replace, "DesignItem");
}

void DesignGuardPostLevel::IndexRow(const Row& row) {
    _designGuardPostLevelList.GetOrAdd(row->_guardPostId).Add(row->_level, row);
}
