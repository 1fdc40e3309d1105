/*
 * Loads the raid rewards by range of ranks and words each range for display.
 */
#include "design/feature/guild/design_raid_reward.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignRaidReward);

namespace {

// String ids of the three rank labels; the first and last take one number, the middle one two.
constexpr int kTextOneRank = 60654;
constexpr int kTextRankRange = 60655;
constexpr int kTextRankAndBelow = 60656;

}  // namespace

void DesignRaidReward::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Int("Type");
    row._rank_min = node.Int("rank_min");
    row._rank_max = node.Int("rank_max");
    row._rewardTypeList = node.Refs("rewardItem", "DesignItem");
    row._rewardValueList = node.Ints("rewardValue");
}

void DesignRaidReward::IndexRow(const Row& row) { _dicDesignRaidReward.Add(row->_index, row); }

std::string DesignRaidRewardData::GetRankLabel() const {
    // Ranks 1 to 1 use the single label and 2 to 10 the range label. An open range such as 11 to 0
    // has its maximum below its minimum, so it falls through to the last label.
    if (_rank_min == _rank_max) return Format(Tables().String(kTextOneRank), _rank_min);
    if (_rank_min < _rank_max) return Format(Tables().String(kTextRankRange), _rank_min, _rank_max);
    return Format(Tables().String(kTextRankAndBelow), _rank_min);
}
