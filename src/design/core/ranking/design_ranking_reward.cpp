/*
 * Reads the ranking rewards and files each by its id and under the items that it gives.
 */
#include "design/core/ranking/design_ranking_reward.h"

REGISTER_TABLE(DesignRankingReward);

void DesignRankingReward::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Byte("type");
    row._rewardType = node.Byte("rewardType");
    row._rewardCondition = node.Int("rewardCondition");
    row._description = node.TextId("description");
    row._rewardItem = node.Refs("rewardItem", "DesignItem");
    const List<int> counts = node.Ints("rewardValue");
    // Items and counts are matched by position, so `rewardValue` needs at least as many entries as
    // there are items; further counts are ignored.
    for (int position = 0; position < row._rewardItem.Count(); ++position) row._rewardValue.Add(counts[position]);
}

void DesignRankingReward::IndexRow(const Row& row) {
    _dicDesignRankingReward.Add(row->_index, row);
    for (const int itemId : row->_rewardItem)
        PutFirst(_dicDesignRankingRewardFromItemIdToRankingRewardList.GetOrAdd(itemId), row->_index, row);
}
