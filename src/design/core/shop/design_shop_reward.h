#pragma once

#include "design/table.h"

struct DesignShopRewardData {
    int _id = 0;
    int _shopID = 0;
    std::uint8_t _rewardDay = 0;
    /// Item id to count.
    OrderedMap<int, int> _rewardList;
    int _mailID = 0;
};

/// The daily rewards of the monthly shop entries.
class DesignShopReward : public Table<DesignShopRewardData> {
public:
    void GlobalCalcData() override;

    /// Shop id to day to row.
    Nested<int, std::uint8_t> _dicDesignShopMonthly;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
