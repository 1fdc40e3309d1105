#pragma once

#include "design/table.h"

/// The help that a player gets after failing a floor a number of times.
struct DesignDimensionAdvantageData {
    int _count = 0;
    int _skillID = 0;
};

class DesignDimensionAdvantage : public Table<DesignDimensionAdvantageData> {
public:
    Index<> _dicDesignDimensionAdvantage;
    /// The largest count, at least 1. It starts anew with each login, so it never names a count of older content.
    std::int16_t _lastDiemnsionAdvantageFailCount = 1;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
