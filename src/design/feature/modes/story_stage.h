#pragma once

#include "design/feature/modes/start_condition.h"

/// What the stages of the fragment world and of the library have in common.
struct StoryStage {
    int _id = 0;
    std::int16_t _stage = 0;
    int _beforeScenario = 0;
    int _afterScenario = 0;
    List<int> _monsterList;
    List<int> _defenseSkillID;
    int _desc = 0;
    /// The buffs on sale before the battle, with the item and amount that each costs.
    List<int> _buffSkill;
    List<int> _buffCostType;
    List<int> _buffCostValue;
    int _rewardType = 0;
    int _rewardValue = 0;
    int _winRewardType = 0;
    int _winRewardValue = 0;
    /// Hero id to bonus.
    OrderedMap<int, int> _winRewardCharacter;
    StartConditions _startCondition;

    void ReadStoryStage(const RowReader& node);
};
