/*
 * Carries the battles fought over dungeons and essences: taking one, cancelling an occupation,
 * answering an attack on a dungeon, and taking an ordinary or an event essence. Each request
 * extends the battle simulation input with the ids of its target, and each answer extends the
 * simulation output with the state that the battle changed. Answers that concern a world tile
 * return the tile's record whole, so the client can replace its copy rather than work out the
 * change.
 */
#pragma once

#include "model/item.h"
#include "state/records/battle_simulation.h"
#include "state/records/dungeon.h"
#include "state/records/essence.h"
#include "state/records/new_essence.h"
#include "state/records/rewards.h"
#include "state/records/world.h"

struct BattleBattleOccupyParamInput : BattleSimulationParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    int _findDungeonId = 0;
    /* A 64-bit number and not a flag, despite its name; the answer has a field of the same name
       and width. */
    std::int64_t _closeAds = 0;
    RECORD(BattleSimulationParamInput, _worldIdx, _worldId, _findDungeonId, _closeAds)
};

struct BattleBattleOccupyParamOutput : BattleSimulationParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _gold = 0;
    std::int64_t _closeAds = 0;
    List<Shared<Item>> _itemList;
    /* Two records come back, one for the dungeon and one for the world entry it belongs to. */
    GetDungeonPramOutPutData _dataDungeon;
    GetWorldPramOutPutData _data;
    List<Shared<BattleOpenRegionMonsterPramOutPutData>> _listMonData;
    RECORD(BattleSimulationParamOutput, _worldIdx, _worldId, _gold, _closeAds, _itemList, _dataDungeon, _data,
           _listMonData)
};

/* Field for field the same as the occupation request, yet a type of its own, so a change to one
   does not reach the other. */
struct BattleCoercionCancelOccupyDungeonParamInput : BattleSimulationParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    int _findDungeonId = 0;
    std::int64_t _closeAds = 0;
    RECORD(BattleSimulationParamInput, _worldIdx, _worldId, _findDungeonId, _closeAds)
};

/* The occupation answer without `_dataDungeon`: only the world entry is returned. */
struct BattleCoercionCancelOccupyDungeonParamOutput : BattleSimulationParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _gold = 0;
    std::int64_t _closeAds = 0;
    List<Shared<Item>> _itemList;
    GetWorldPramOutPutData _data;
    List<Shared<BattleOpenRegionMonsterPramOutPutData>> _listMonData;
    RECORD(BattleSimulationParamOutput, _worldIdx, _worldId, _gold, _closeAds, _itemList, _data, _listMonData)
};

struct BattleDungeonEventAttackedParamInput : BattleSimulationParamInput {
    std::int64_t _dungeonIdx = 0;
    /* Monster ids as int; the expedition request has a list of the same name with 64-bit elements,
       so the two cannot be assigned to each other. */
    List<int> _enemyMonsterIDList;
    RECORD(BattleSimulationParamInput, _dungeonIdx, _enemyMonsterIDList)
};

struct BattleDungeonEventAttackedParamOutput : BattleSimulationParamOutput {
    std::int64_t _dungeonIdx = 0;
    /* Worded in the negative: the default, false, stands for the ordinary case. */
    bool _notExists = false;
    RECORD(BattleSimulationParamOutput, _dungeonIdx, _notExists)
};

struct BattleOccupyEssenceParamInput : BattleSimulationParamInput {
    /* Names a user besides the world entry. The answer does not repeat it. */
    int _essenceUserId = 0;
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    RECORD(BattleSimulationParamInput, _essenceUserId, _worldIdx, _worldId)
};

struct BattleOccupyEssenceParamOutput : BattleSimulationParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _gold = 0;
    List<Shared<Item>> _itemList;
    /* The amount gained, apart from the `_essence` record that follows. */
    std::int64_t _getEssence = 0;
    Shared<Essence> _essence = MakeShared<Essence>();
    GetWorldPramOutPutData _data;
    RECORD(BattleSimulationParamOutput, _worldIdx, _worldId, _gold, _itemList, _getEssence, _essence, _data)
};

/* A single idx is enough here; no world entry and no user go with it. */
struct BattleOccupyEventEssenceParamInput : BattleSimulationParamInput {
    std::int64_t _eventEssenceIdx = 0;
    RECORD(BattleSimulationParamInput, _eventEssenceIdx)
};

struct BattleOccupyEventEssenceParamOutput : BattleSimulationParamOutput {
    /* Allocated from the start, so the record can be filled in place. It is this answer's only
       addition to the simulation output. */
    Shared<NewEssenceData> _eventEssenceData = MakeShared<NewEssenceData>();
    RECORD(BattleSimulationParamOutput, _eventEssenceData)
};
