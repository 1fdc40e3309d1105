/*
 * Loads the kinds of guard post and indexes them by id, which the guard posts refer to.
 */
#include "design/feature/other_world/design_guard_post_type.h"

REGISTER_TABLE(DesignGuardPostType);

void DesignGuardPostType::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._type = node.Short("guardPostType");
    row._name = node.TextId("name");
}

void DesignGuardPostType::IndexRow(const Row& row) { _designGuardPostTypeList.Add(row->_id, row); }
