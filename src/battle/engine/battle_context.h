#pragma once

#include "battle/engine/fighter/battle_object.h"

/// Whose side it is.
struct BattleOwner {
    /// A user, or for a side that the computer leads, the design row of the monster or the stage that it defends.
    int _userId = 0;
    std::string _name = "Player1";
    int _honorPoint = 0;
    int _honorPointMAX = 0;
    int _industryPoint = 0;
    int _industryPointMAX = 0;
};

/// Everything that one side brings to a battle.
struct BattlePlayerContext : BattleOwner {
    void Add(const Shared<AliveObject>& unit) { _battleObjectList.Add(BattleObject::Create(unit)); }

    int _titleId = 0;
    /// These fight with the side's industries and unions; the friends' leaders keep their own.
    List<Shared<BattleObject>> _battleObjectList;
    List<Shared<BattleObject>> _leaderObjectList;
    List<GetIndustryPramOutPutData> _industryDataList;
    List<UnionDataParam> _unionDataList;
    /// Skills that every fighter of the side gets, and their levels.
    List<int> _additionSkillList;
    List<int> _additionSkillLevelList;
};

/// The state of a boss. Each battle class that has a boss says what the four mean to it.
struct BattleParams {
    std::int64_t param1 = 0;
    std::int64_t param2 = 0;
    std::int64_t param3 = 0;
    std::int64_t param4 = 0;
};

struct BattleContext {
    BattlePlayerContext _playerContext1;
    BattlePlayerContext _playerContext2;
};
