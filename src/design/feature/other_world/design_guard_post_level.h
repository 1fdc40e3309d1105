#pragma once

#include "design/table.h"

struct DesignGuardPostLevelData {
    int _guardPostId = 0;
    std::int16_t _level = 0;
    int _explorePoint = 0;
    /// Item id to amount: the cost of reaching this level.
    OrderedMap<int, int> _needItemList;
};

/// The levels of each guard post.
class DesignGuardPostLevel : public Table<DesignGuardPostLevelData> {
public:
    /// Guard post to level to row.
    Nested<int, std::int16_t> _designGuardPostLevelList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
