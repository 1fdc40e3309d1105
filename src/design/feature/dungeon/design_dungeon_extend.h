#pragma once

#include "design/table.h"

/// The cost of one extend level.
struct DesignDungeonExtendData {
    int _index = 0;
    int _type = 0;
    int _level = 0;
    OrderedMap<int, int> _needItemList;
    int _needItemType2 = 0;
    int _needItemValue2 = 0;
};

class DesignDungeonExtend : public Table<DesignDungeonExtendData> {
public:
    /// Cost type to level to row.
    Nested<> _dicDesignDungeonExtend;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
