#pragma once

#include "design/table.h"

/// One level of a town facility or of a building of the other world.
struct DesignFacilityLevelData {
    int _facilityID = 0;
    int _level = 0;
    List<int> _supply;
    OrderedMap<int, int> _needItemList;
};

class DesignFacilityLevel : public Table<DesignFacilityLevelData> {
public:
    /// Facility id to level to the first such row.
    Nested<> _dicDesignFacilityLevel;
    OrderedMap<int, int> _dicDesignFacilityLevelForMaxLevel;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
