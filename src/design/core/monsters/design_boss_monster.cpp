/*
 * Loads the bosses with their drops and also indexes them the other way round, from an item to the
 * bosses that drop it.
 */
#include "design/core/monsters/design_boss_monster.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignBossMonster);

void DesignBossMonster::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._level = node.Int("level");
    row._getMedal = node.Int("getMedal");
    for (const auto& [itemId, count, seed] : TripledInts(node, "rewardType", "rewardValue", "rewardSeed", "DesignItem"))
        row._rewardItemList.TryAdd(itemId, MakeShared<DesignBossRewardData>(
                                               DesignBossRewardData{._seed = seed, ._id = itemId, ._count = count}));
}

void DesignBossMonster::IndexRow(const Row& row) {
    _dicDesignBossMonster.Add(row->_index, row);
    // A boss that drops items 7 and 9 is filed under both, and both entries share its one record.
    for (const auto& [itemId, reward] : row->_rewardItemList)
        PutFirst(_dicDesignBossMonsterFromItemIdToBossList.GetOrAdd(itemId), row->_index, row);
}
