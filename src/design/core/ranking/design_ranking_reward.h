#pragma once

#include "design/core/ranking/ranking_reward_type.h"
#include "design/table.h"

struct DesignRankingRewardData {
    using eType = RankingRewardType;

    static constexpr int kDefaultReward = 0;
    static constexpr int kByPlace = 1;
    static constexpr int kByPercentage = 2;

    int _index = 0;
    /// An `eType`.
    std::uint8_t _type = 0;
    /// How `_rewardCondition` is read: `kDefaultReward`, `kByPlace` (up to a place) or `kByPercentage` (up to a
    /// percentage of the ranking). Not merely kept: the ranking lookups choose each reward by it.
    std::uint8_t _rewardType = 0;
    int _rewardCondition = 0;
    int _description = 0;
    List<int> _rewardItem;
    List<int> _rewardValue;
};

/// The rewards of the arena, the town income ranking and the guild-boss ranking.
class DesignRankingReward : public Table<DesignRankingRewardData> {
public:
    Index<> _dicDesignRankingReward;
    Nested<> _dicDesignRankingRewardFromItemIdToRankingRewardList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
