/*
 * Reads the levels of each kind of camp and files them by kind and then by level; the former
 * levels load the same way from a table of their own.
 */
#include "design/feature/world/design_world_camp_level.h"

REGISTER_TABLE(DesignWorldCampLevel);

void DesignWorldCampLevel::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Ref("id", "DesignWorldCamp");
    row._level = node.Int("level");
    row._exploreTime = node.Int("exploreTime");
    row._exploreItemCount = node.Int("exploreItemCount");
    row._inventory = node.Int("inventory");
    // A repeated item keeps one amount instead of a sum.
    row._needItemList = node.Amounts("needItemType", "needItemValue", Repeats::Replace, "DesignItem");
}

void DesignWorldCampLevel::IndexRow(const Row& row) {
    _dicDesignWorldCampLevel.GetOrAdd(row->_id).Add(row->_level, row);
}

REGISTER_TABLE(DesignWorldCampLevel_old);
