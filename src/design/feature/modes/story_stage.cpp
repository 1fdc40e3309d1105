/*
 * Reads the columns that fragment tiles and library stages share. The derived tables call it first
 * and then read their own columns, and they index by the id and stage number set here.
 */
#include "design/feature/modes/story_stage.h"

void StoryStage::ReadStoryStage(const RowReader& node) {
    _id = node.Int("id");
    _stage = node.Short("stage");
    _beforeScenario = node.Ref("beforeScenario", "DesignScenario.scenarioGroup");
    _afterScenario = node.Ref("afterScenario", "DesignScenario.scenarioGroup");
    _monsterList = node.Numbered("monster{0}", 5, "DesignMonster");
    _defenseSkillID = node.Refs("skill", "DesignSkill");
    _desc = node.TextId("description");
    // The next three lists describe one set of offers: skill, item to pay with, and price. Their
    // lengths are not compared here, so code that pairs them by position must check.
    _buffSkill = node.Refs("buffSkillType", "DesignSkill");
    _buffCostType = node.Refs("buffCostType", "DesignItem");
    _buffCostValue = node.Ints("buffCostValue");
    _rewardType = node.Ref("rewardType", "DesignItem");
    _rewardValue = node.Int("rewardValue");
    _winRewardType = node.Int("winRewardType");
    _winRewardValue = node.Int("winRewardValue");
    _winRewardCharacter = node.Amounts("winRewardCharacter", "winRewardBonusValue", Repeats::Add, "DesignCharacter");
    _startCondition = ReadStartConditions(node);
}
