#pragma once

#include "design/table.h"

/// A hero gacha on offer.
struct DesignCharacterGachaListData {
    int _index = 0;
    DateTime _startTime;
    DateTime _endTime;
    /// 2 and 3 are paid in cash, anything else in gold.
    int _saleType = 0;
    int _price = 0;
    int _name = 0;
    int _gachaGroupId = 0;
    int _gachaCount = 0;
    /// Above 0, the most pulls that one account may buy.
    int _limitCount = 0;
};

class DesignCharacterGachaList : public Table<DesignCharacterGachaListData> {
public:
    Index<> _dicDesignCharacterGacha;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
