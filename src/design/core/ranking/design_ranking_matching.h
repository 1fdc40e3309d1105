#pragma once

#include "design/table.h"

struct DesignRankingMatchingData {
    int _rankId = 0;
    int _minusValue = 0;
    int _plusValue = 0;
    int _tempMinusValue = 0;
    int _tempPlusValue = 0;
};

/// The point windows in which a rank's successive searches look for an opponent.
class DesignRankingMatching : public Table<DesignRankingMatchingData> {
public:
    Groups<> _dicDesignRankingMatching;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
