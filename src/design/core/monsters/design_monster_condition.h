#pragma once

#include "design/table.h"

/// A cycle of condition levels that a monster goes through, day by day or week by week.
struct DesignMonsterConditionData {
    static constexpr int kCycleLength = 14;

    int _index = 0;
    List<int> _day;
};

class DesignMonsterCondition : public Table<DesignMonsterConditionData> {
public:
    Index<> _dicDesignMonsterCondition;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
