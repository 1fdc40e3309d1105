#pragma once

#include "design/table.h"

/// One level of a kind of camp.
struct DesignWorldCampLevelData {
    int _id = 0;
    int _level = 0;
    /// In turns.
    int _exploreTime = 0;
    int _exploreItemCount = 0;
    int _inventory = 0;
    /// The cost of rising to this level.
    OrderedMap<int, int> _needItemList;
};

class DesignWorldCampLevel : public Table<DesignWorldCampLevelData> {
public:
    /// Camp kind to level to row.
    Nested<> _dicDesignWorldCampLevel;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};

/// The levels that camps had formerly.
class DesignWorldCampLevel_old : public DesignWorldCampLevel {};
