/*
 * Loads the corridor bosses from their table and files each row twice: by its own id, and by the
 * ids of the items it can give. IndexRow works on the reward maps that ReadRow has filled, so a
 * row must be read before it is indexed. The boss itself is looked up only on request, through the
 * monster table.
 */
#include "design/feature/modes/design_corridor.h"

#include "design/core/monsters/design_monster.h"

REGISTER_TABLE(DesignCorridor);

void DesignCorridor::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._groupIdx = node.Int("groupIDX");
    row._groupName = node.TextId("groupName");
    row._groupDiffcult = node.Short("groupDifficult");
    row._subIdx = node.Int("subIndex");
    row._monsterId = node.Ref("monster", "DesignMonster");
    row._uiScale = node.Float("uiScale");
    row._rewardList = node.Amounts("rewardItemType", "rewardItemValue", Repeats::Replace, "DesignItem");
    row._firstRewardList = node.Amounts("firstRewardItemType", "firstRewardItemValue", Repeats::Replace, "DesignItem");
}

void DesignCorridor::IndexRow(const Row& row) {
    _dicCorridor.Add(row->_id, row);

    // Normal and first-clear rewards share one item index. An item in both maps occurs twice here,
    // and the loop then files the same row again under the same id.
    List<int> itemIds = row->_rewardList.Keys();
    itemIds.Append(row->_firstRewardList.Keys());
    for (const int itemId : itemIds) PutFirst(_dicCorridorFromItemIdToCorridorList.GetOrAdd(itemId), row->_id, row);
}

Shared<DesignMonsterData> DesignCorridorData::GetDesignMonster() const {
    return TableOf<DesignMonster>().GetMonster(_monsterId);
}
