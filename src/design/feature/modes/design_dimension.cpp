/*
 * Loads the floors of the dimension towers and files them by id and by reward item. A floor stores
 * only the id of its tower event, which GetDimensionEvent resolves through the table manager when
 * asked.
 */
#include "design/feature/modes/design_dimension.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignDimension);

void DesignDimension::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._eventID = node.Ref("type", "DesignDimensionEvent");
    row._level = node.Byte("level");
    row._nextLevel = node.Byte("nextLevel");
    row._stage = node.Short("stage");
    row._scenario = node.Ref("scenario", "DesignScenario.scenarioGroup");
    row._monsterList = node.Numbered("monster{0}", 5, "DesignMonster");
    row._defenseSkillID = node.Refs("skill", "DesignSkill");
    row._desc = node.TextId("description");
    row._firstRewardType = node.Ref("firstRewardType", "DesignItem");
    row._firstRewardValue = node.Int("firstRewardValue");
    row._rewardType = node.Ref("rewardType", "DesignItem");
    row._rewardValue = node.Int("rewardValue");
    // Read as a plain number with no table named for it, unlike the two reward types above.
    row._winRewardType = node.Int("winRewardType");
    row._winRewardValue = node.Int("winRewardValue");
    row._winRewardCharacter =
        node.Amounts("winRewardCharacter", "winRewardBonusValue", Repeats::Add, "DesignCharacter");
}

void DesignDimension::IndexRow(const Row& row) {
    _dicDesignDimension.Add(row->_id, row);
    // Both columns may name the same item. The second pass then meets the row id that the first
    // one stored, hence TryAdd here and not Add. The win reward and the hero bonuses are not
    // indexed.
    for (const int itemId : {row->_rewardType, row->_firstRewardType})
        _dicDesignDimensionFromItemIdToDimensionList.GetOrAdd(itemId).TryAdd(row->_id, row);
}

Shared<DesignDimensionEventData> DesignDimensionData::GetDimensionEvent() const {
    return Tables().GetDimensionEvent(_eventID);
}
