/*
 * Loads the revive prices and indexes them by id, the number that a multi-world group holds in its
 * resurrectionId column.
 */
#include "design/feature/multi_world/design_multi_world_resurrection.h"

REGISTER_TABLE(DesignMultiWorldResurrection);

void DesignMultiWorldResurrection::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._itemType = node.Ref("itemType", "DesignItem");
    row._itemValue = node.Int("itemValue");
    row._increaseMagnification = node.Int("increaseMagnification");
    row._freeCount = node.Int("freeCount");
}

void DesignMultiWorldResurrection::IndexRow(const Row& row) { _dic.Add(row->_id, row); }
