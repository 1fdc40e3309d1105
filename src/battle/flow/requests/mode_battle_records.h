/*
 * Carries what a mode's battle sends to the server and what comes back, on top of the simulation
 * data that the base records hold. A request record names the place fought at, and its answer
 * record adds the rewards and mode state that the handlers in mode_battles.cpp copy into the
 * account. A struct's own fields appear again in its RECORD line after the base, so a new field
 * has to be entered in both places.
 */
#pragma once

#include "model/item.h"
#include "state/records/battle_simulation.h"
#include "state/records/dimension.h"

/* The endpoint's Req fills in the event from the account; the floor is left to the caller. */
struct BattleDimensionParamInput : BattleSimulationParamInput {
    int _dimensionEventID = 0;
    int _dimensionId = 0;
    RECORD(BattleSimulationParamInput, _dimensionEventID, _dimensionId)
};

struct BattleDimensionParamOutput : BattleSimulationParamOutput {
    int _dimensionEventID = 0;
    int _dimensionId = 0;
    std::int64_t _gold = 0;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    RECORD(BattleSimulationParamOutput, _dimensionEventID, _dimensionId, _gold, _itemList, _rewardList)
};

struct BattleDimensionCubeParamInput : BattleSimulationParamInput {
    int _dayOfWeek = 0;
    std::int16_t _level = 0;
    RECORD(BattleSimulationParamInput, _dayOfWeek, _level)
};

/* The handler gives _itemList to the inventory, then joins the three reward lists into one list in
   the account. */
struct BattleDimensionCubeParamOutput : BattleSimulationParamOutput {
    int _dayOfWeek = 0;
    std::int16_t _level = 0;
    int _dimensionCubeAP = 0;
    /* Zero leaves the account's list of completed days as it is; a positive day is added once. */
    int _completeDimensionCubeDay = 0;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    List<Shared<Item>> _randomRewardList;
    List<Shared<Item>> _firstRewardList;
    RECORD(BattleSimulationParamOutput, _dayOfWeek, _level, _dimensionCubeAP, _completeDimensionCubeDay, _itemList,
           _rewardList, _randomRewardList, _firstRewardList)
};

struct BattleDimensionEventCubeParamInput : BattleSimulationParamInput {
    std::int16_t _level = 0;
    RECORD(BattleSimulationParamInput, _level)
};

struct BattleDimensionEventCubeParamOutput : BattleSimulationParamOutput {
    /* The handler reads a level of 0 as level 1. */
    std::int16_t _level = 0;
    DimensionAPInfo _APInfo;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    List<Shared<Item>> _randomRewardList;
    /* The handler converts this time with Util::gettimeof64bit before storing it. */
    double _lastUpdateTimeDouble = 0;
    std::int16_t _lastLevel = 0;
    RECORD(BattleSimulationParamOutput, _level, _APInfo, _itemList, _rewardList, _randomRewardList,
           _lastUpdateTimeDouble, _lastLevel)
};

struct BattleDimensionFragmentParamInput : BattleSimulationParamInput {
    int _fragmentEventID = 0;
    std::int16_t _stage = 0;
    List<bool> _activeBuff;
    RECORD(BattleSimulationParamInput, _fragmentEventID, _stage, _activeBuff)
};

struct BattleDimensionFragmentParamOutput : BattleSimulationParamOutput {
    int _fragmentEventID = 0;
    std::int16_t _stage = 0;
    std::int64_t _gold = 0;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    RECORD(BattleSimulationParamOutput, _fragmentEventID, _stage, _gold, _itemList, _rewardList)
};

struct BattleCorridorParamInput : BattleSimulationParamInput {
    int _corridorId = 0;
    RECORD(BattleSimulationParamInput, _corridorId)
};

struct BattleCorridorParamOutput : BattleSimulationParamOutput {
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    /* When filled after a battle that was not lost, it also moves the boss title's progress. */
    List<Shared<Item>> _firstRewardList;
    RECORD(BattleSimulationParamOutput, _itemList, _rewardList, _firstRewardList)
};

struct BattleLibraryParamInput : BattleSimulationParamInput {
    int _libraryID = 0;
    std::int16_t _stage = 0;
    List<bool> _activeBuff;
    RECORD(BattleSimulationParamInput, _libraryID, _stage, _activeBuff)
};

struct BattleLibraryParamOutput : BattleSimulationParamOutput {
    int _libraryID = 0;
    std::int16_t _stage = 0;
    std::int64_t _gold = 0;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    RECORD(BattleSimulationParamOutput, _libraryID, _stage, _gold, _itemList, _rewardList)
};
