#pragma once

#include "design/table.h"
#include "design/table_carry_over.h"

/// The help that a player gets after failing a floor a number of times.
struct DesignDimensionAdvantageData {
    int _count = 0;
    int _skillID = 0;
};

class DesignDimensionAdvantage : public Table<DesignDimensionAdvantageData> {
public:
    Index<> _dicDesignDimensionAdvantage;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
