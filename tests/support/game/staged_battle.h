#pragma once

#include "app/global.h"
#include "battle/engine/setup/rebuild_battle.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/records/battle_simulation.h"

/// Sample heroes against sample monsters, answered as the server answers and left in `Global` as the loader leaves
/// them: ready to step when `version` is 2 or more, and fought to the end for a replay otherwise. Needs the sample
/// tables. The driver stages battles with it too.
struct StagedBattle {
    List<int> heroes{1, 2, 3};
    List<int> monsters{106, 106, 108};
    int version = 2;
    BattleType type = BattleType::Battle_PVP_TEST;
    /// The design row whose defenders join the monsters, for the types of battle that have one.
    int stageId = 0;
    /// The addition skills (at level 1) that the answer shows for each side, as the server would send them.
    List<int> heroSkills;
    List<int> monsterSkills;

    Battle& Stage() const {
        BattleContext context;
        for (const int id : heroes) context._playerContext1.Add(Character::Create(id, 5, 20));
        for (const int id : monsters) context._playerContext2.Add(Monster::Create(id));
        context._playerContext1._userId = 1;
        context._playerContext2._userId = stageId;
        const auto fought = Battle::Create(type);
        fought->_version = version;
        if (!fought->Initialize(context)) throw Error("A side of the staged battle cannot fight");

        auto answer = MakeShared<BattleSimulationParamOutput>();
        answer->_userId = 1;
        FightAndAnswer(*fought, *answer);
        answer->_battleType = type;
        answer->_battleVersion = version;
        answer->_player1Name = "Rowan";
        answer->_player2Name = "Foes";
        answer->_player1AdditionSkillList = heroSkills;
        answer->_player1AdditionSkillLevelList = List<int>(heroSkills.size(), 1);
        answer->_player2AdditionSkillList = monsterSkills;
        answer->_player2AdditionSkillLevelList = List<int>(monsterSkills.size(), 1);

        Global& global = Global::Instance();
        global._battleData = answer;
        global._battleSimulationData = RebuildBattle(*answer);
        Battle& battle = *global._battleSimulationData;
        battle._version = version;
        if (battle.IsLive()) {
            battle._listData.clear();
        } else {
            battle.PlayToEnd();
        }
        GameData& account = GameData::Instance();
        if (!account._agit) account._agit = MakeShared<Agit>();
        account._isBattlePVE = true;
        return battle;
    }
};
