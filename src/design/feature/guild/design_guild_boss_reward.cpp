/*
 * Loads the reward pools of a guild boss and answers whether an item is in one of them. ReadRow
 * turns parallel columns into lists of records, and IndexRow derives from those lists the maps
 * keyed by item id. HandsOut searches the maps alone, so it finds nothing in a row that has not
 * been through IndexRow. The lists keep repeated items, while the maps hold one record for each
 * item.
 */
#include "design/feature/guild/design_guild_boss_reward.h"

REGISTER_TABLE(DesignGuildBossReward);

namespace {

/// The parallel lists whose column names begin with `prefix`; empty unless their lengths agree.
DesignGuildBossRewardData::Pool ReadBossPool(const RowReader& node, const std::string& prefix,
                                             bool needsPoints = true) {
    const List<int> items = node.Refs(prefix + "Type", "DesignItem");
    const List<int> counts = node.Ints(prefix + "Value");
    const List<int> seeds = node.Ints(prefix + "Seed");
    // A pool without a points column gets a list as long as the items, so the length check below
    // still passes.
    const List<std::int64_t> points = needsPoints ? node.Longs(prefix + "NeedPoint") : List<std::int64_t>(items.size());
    DesignGuildBossRewardData::Pool pool;
    // One odd list empties the whole pool: three items with two seeds give no rewards, not two.
    // Pairing by position would otherwise read past the end of the shorter list.
    if (counts.size() != items.size() || seeds.size() != items.size() || points.size() != items.size()) return pool;
    // The braces fill the record by position, so this order must follow the order of the fields in
    // DesignBossRewardData.
    for (int at = 0; at < items.Count(); ++at)
        pool.Add(MakeShared<DesignBossRewardData>(DesignBossRewardData{seeds[at], items[at], counts[at], points[at]}));
    return pool;
}

DesignGuildBossRewardData::PoolByItem ByItem(const DesignGuildBossRewardData::Pool& pool) {
    DesignGuildBossRewardData::PoolByItem byItem;
    // For an item listed twice the first record stays in the map; the second can be reached
    // through the list only.
    for (const Shared<DesignBossRewardData>& reward : pool) byItem.TryAdd(reward->_id, reward);
    return byItem;
}

}  // namespace

void DesignGuildBossReward::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._lstGuildRewards = ReadBossPool(node, "guildReward");
    // This pool has no point threshold, so its NeedPoint column is not asked for.
    row._lstRageGainBonuss = ReadBossPool(node, "rageGainBonus", false);
    row._lstBattleBonuss = ReadBossPool(node, "battleBonus");
    row._lstRank1Rewards = ReadBossPool(node, "rank1Reward");
    row._lstRank2Rewards = ReadBossPool(node, "rank2Reward");
    row._lstRank3Rewards = ReadBossPool(node, "rank3Reward");
    const List<int> medalRanks = node.Ints("medalRank");
    // The three lists already hold a 0 at entry 0, so adding ranks 1 to 3 in order makes the rank
    // itself the index. The medal column starts at position 0, hence rank - 1: rank 2 takes its
    // second entry.
    for (int rank = 1; rank <= Data::kLastRank; ++rank) {
        row._rankRewardBalance.Add(node.Int(Format("rank{0}Rewardbalance", rank)));
        row._rankRewardBonus.Add(node.Int(Format("rank{0}RewardBonus", rank)));
        row._medalRank.Add(medalRanks.Get(rank - 1));
    }
    row._guildRewardBalance = node.Int("guildRewardBalance");
    row._guildRewardBonus = node.Int("guildRewardBonus");
    row._rageGainBonusBalance = node.Int("rageGainBonusBalance");
    row._rageGainBonusBalance2 = node.Int("rageGainBonusBalance2");
    row._rageGainBonusBalance3 = node.Int("rageGainBonusBalance3");
    row._rageGainBonusBalance4 = node.Int("rageGainBonusBalance4");
    row._battleBonusBalance = node.Int("battleBonusBalance");
    row._battleBonusBalance2 = node.Int("battleBonusBalance2");
    row._battleBonus = node.Int("battleBonus");
    row._medalRewardBalance = node.Int("medalRewardBalance");
    row._guildMedalRewardBalance = node.Int("guildMedalRewardBalance");
    row._medalBalance1 = node.Int("medalBalance1");
    row._medalBalance2 = node.Int("medalBalance2");
    row._medalBalance3 = node.Int("medalBalance3");
    row._tryBonusType = node.Ref("tryBonusType", "DesignItem");
    row._tryBonusValue = node.Int("tryBonusValue");
}

// Needs the lists that ReadRow filled, and builds the maps before the row is filed under its id.
void DesignGuildBossReward::IndexRow(const Row& row) {
    row->_guildRewards = ByItem(row->_lstGuildRewards);
    row->_rageGainBonuss = ByItem(row->_lstRageGainBonuss);
    row->_battleBonuss = ByItem(row->_lstBattleBonuss);
    // The empty map in front keeps rank 1 at index 1, in step with the other lists by rank.
    row->_rankRewards = {
        {}, ByItem(row->_lstRank1Rewards), ByItem(row->_lstRank2Rewards), ByItem(row->_lstRank3Rewards)};
    _guildBossReward.Add(row->_id, row);
}

// Covers the guild, rage, battle and rank pools. The try bonus item is not in a pool and does not
// count here.
bool DesignGuildBossRewardData::HandsOut(int itemId) const {
    const auto holdsItem = [&](const PoolByItem& pool) { return pool.Contains(itemId); };
    return holdsItem(_guildRewards) || holdsItem(_rageGainBonuss) || holdsItem(_battleBonuss) ||
           _rankRewards.Any(holdsItem);
}
