/*
 * Loads the fortresses, joins their separate item, amount and weight columns into reward records,
 * and builds reverse indexes from an item or a monster to the fortresses that have it. Ordinary
 * and boss rewards share one item index, so a hit there does not tell which of the two lists holds
 * the item.
 */
#include "design/feature/other_world/design_fort.h"

REGISTER_TABLE(DesignFort);

namespace {

/// One record for each item; a shorter list of counts or weights is an error.
template <class Reward>
List<Reward> ReadFortRewards(const RowReader& node, std::string_view itemColumn, std::string_view countColumn,
                             std::string_view seedColumn) {
    const List<int> counts = node.Ints(countColumn);
    const List<int> seeds = node.Ints(seedColumn);
    List<Reward> rewards;
    // The size of the list before each add is the item's position: the third item finds a count of
    // 2 and takes counts[2] and seeds[2]. Surplus counts or weights are ignored.
    for (const int itemId : node.Refs(itemColumn, "DesignItem"))
        rewards.Add({itemId, counts[rewards.Count()], seeds[rewards.Count()]});
    return rewards;
}

}  // namespace

void DesignFort::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._stage = node.Int("stage");
    row._monster = node.Refs("monster", "DesignMonster");
    row._monsterSeed = node.Ints("rewardMonsterSeed");
    // Refers to the partyId column of the party table, not to the id of one row.
    row._monsterParty = node.Ref("monsterParty", "DesignMonsterParty.partyId");
    row._boss = node.Ref("boss", "DesignMonster");
    row._bossPercentage = node.Int("bossPercentage");
    row._rewardItemList =
        ReadFortRewards<Data::RewardItemData>(node, "rewardItemType", "rewardItemValue", "rewardItemSeed");
    // Boss rewards have no weights of their own.
    row._bossRewardList =
        ReadFortRewards<Data::BossRewardData>(node, "bossRewardType", "bossRewardValue", "bossRewardValue");
    row._timeLimit = node.Int("timeLimit");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._worldId = node.Ref("worldId", "DesignOtherWorld");
    row._helpPrice = node.Int("helpPrice");
    row._clearNeedLv = node.Short("clearNeedLv");
    row._clearItemValue = node.Short("clearItemValue");
}

void DesignFort::IndexRow(const Row& row) {
    _designFortList.Add(row->_id, row);
    // The same fortress can come here more than once for one item, as when the item is both an
    // ordinary and a boss reward.
    const auto addSource = [&](int itemId) {
        PutFirst(_designFortFromItemIdToFortList.GetOrAdd(itemId), row->_id, row);
    };
    for (const Data::RewardItemData& reward : row->_rewardItemList) addSource(reward._rewardItemType);
    for (const Data::BossRewardData& reward : row->_bossRewardList) addSource(reward._bossRewardType);
    // TryAdd lets a monster be repeated in the row and still files the fortress under it once. The
    // boss is not indexed unless it is also in this list.
    for (const int monsterId : row->_monster)
        _designFortFromMonsterIdToFortList.GetOrAdd(monsterId).TryAdd(row->_id, row);
}
