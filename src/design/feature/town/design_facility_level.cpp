/*
 * Loads the levels of buildings and tracks the highest level of each.
 */
#include "design/feature/town/design_facility_level.h"

REGISTER_TABLE(DesignFacilityLevel);

void DesignFacilityLevel::ReadRow(const RowReader& node, Data& row) {
    row._facilityID = node.Int("facilityId");
    row._level = node.Int("level");
    row._supply = node.Ints("supply");
    row._needItemList = node.Amounts("needItemType", "needItemValue", Repeats::Replace, "DesignItem");
}

void DesignFacilityLevel::IndexRow(const Row& row) {
    _dicDesignFacilityLevel.GetOrAdd(row->_facilityID).TryAdd(row->_level, row);
    // A building's first row falls back to its own level, so levels 1, 3 and 2 give 1, then 3, and
    // stay at 3.
    const int highest = _dicDesignFacilityLevelForMaxLevel.Get(row->_facilityID, row->_level);
    _dicDesignFacilityLevelForMaxLevel.Set(row->_facilityID, std::max(highest, row->_level));
}
