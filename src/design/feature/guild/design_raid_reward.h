/*
 * Describes which ranks a raid reward covers, and lets a caller test a rank or get the label of
 * the range.
 */
#pragma once

#include "design/table.h"

struct DesignRaidRewardData {
    static constexpr int kAlways = 1;
    static constexpr int kWhenKilled = 2;

    int _index = 0;
    int _type = 0;
    int _rank_min = 0;
    /// Below 1 when the range is open.
    int _rank_max = 0;
    List<int> _rewardTypeList;
    List<int> _rewardValueList;

    // Both ends count: 2 to 10 holds 2 and 10. With a minimum of 11 and a maximum of 0, each rank
    // from 11 on matches.
    bool HoldsRank(int rank) const { return rank >= _rank_min && (_rank_max < 1 || rank <= _rank_max); }
    std::string GetRankLabel() const;
};

/// The raid rewards by range of ranks.
class DesignRaidReward : public Table<DesignRaidRewardData> {
public:
    Index<> _dicDesignRaidReward;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
