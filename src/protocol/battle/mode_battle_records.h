/*
 * Pairs a request with an answer for battles in the dimension, cube, fragment, corridor, library
 * and multi-world modes, plus one pair that skips battles. The fought modes extend the battle
 * simulation records and add what locates the stage on the way in and what was gained on the way
 * out. The skip pair extends the plain request and answer records instead, since no simulation
 * goes with it. Several answers repeat the request's location fields, so a reader can tell which
 * stage an answer is for; those that do not leave that to the request.
 */
#pragma once

#include "model/item.h"
#include "state/records/battle_simulation.h"
#include "state/records/dimension.h"
#include "state/records/multi_world.h"

// Two ids locate the battle, one of the event and one of the dimension within the request; the
// answer repeats both.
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
    // Kept apart from `_itemList`, although both hold items; code that fills or reads one must not
    // take it for the other.
    List<Shared<Item>> _rewardList;
    RECORD(BattleSimulationParamOutput, _dimensionEventID, _dimensionId, _gold, _itemList, _rewardList)
};

// The cube is picked by day and level together. The level has 16 bits here, in the answer and in
// the event cube, so the widths must stay in step.
struct BattleDimensionCubeParamInput : BattleSimulationParamInput {
    int _dayOfWeek = 0;
    std::int16_t _level = 0;
    RECORD(BattleSimulationParamInput, _dayOfWeek, _level)
};

// Rewards come split over three lists, the ordinary, the random and the first-time ones, beside
// `_itemList`. Code that shows everything gained has to go through each of them.
struct BattleDimensionCubeParamOutput : BattleSimulationParamOutput {
    int _dayOfWeek = 0;
    std::int16_t _level = 0;
    int _dimensionCubeAP = 0;
    int _completeDimensionCubeDay = 0;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    List<Shared<Item>> _randomRewardList;
    List<Shared<Item>> _firstRewardList;
    RECORD(BattleSimulationParamOutput, _dayOfWeek, _level, _dimensionCubeAP, _completeDimensionCubeDay, _itemList,
           _rewardList, _randomRewardList, _firstRewardList)
};

// Unlike the daily cube, this one has no day: the level alone picks the battle.
struct BattleDimensionEventCubeParamInput : BattleSimulationParamInput {
    std::int16_t _level = 0;
    RECORD(BattleSimulationParamInput, _level)
};

struct BattleDimensionEventCubeParamOutput : BattleSimulationParamOutput {
    std::int16_t _level = 0;
    // A whole record here, where the daily cube answers with a bare `_dimensionCubeAP` number.
    DimensionAPInfo _APInfo;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    List<Shared<Item>> _randomRewardList;
    // A time carried as a double; this answer has no DateTime counterpart for it.
    double _lastUpdateTimeDouble = 0;
    // Separate from `_level`, which repeats the level of the request.
    std::int16_t _lastLevel = 0;
    RECORD(BattleSimulationParamOutput, _level, _APInfo, _itemList, _rewardList, _randomRewardList,
           _lastUpdateTimeDouble, _lastLevel)
};

struct BattleDimensionFragmentParamInput : BattleSimulationParamInput {
    int _fragmentEventID = 0;
    std::int16_t _stage = 0;
    // One bool per buff, told apart only by position, so the order of the list is part of its
    // meaning. It starts empty.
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

// Neither the corridor's id nor an amount of gold is among its own fields, so the caller has to
// keep the id from its request.
struct BattleCorridorParamOutput : BattleSimulationParamOutput {
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    List<Shared<Item>> _firstRewardList;
    RECORD(BattleSimulationParamOutput, _itemList, _rewardList, _firstRewardList)
};

// Has the shape of the fragment request, with `_libraryID` in place of the event id; the two
// answers match in the same way.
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

struct BattleMultiWorldParamInput : BattleSimulationParamInput {
    /// The server's time when the request was made, "yyyy-MM-dd HH:mm:ss".
    std::string _strCheckTheDayTime;
    // Group, road and stage together locate the battle. The answer does not repeat them as fields
    // of its own but returns a MultiWorld record.
    int _groupId = 0;
    int _road = 0;
    int _stage = 0;
    RECORD(BattleSimulationParamInput, _strCheckTheDayTime, _groupId, _road, _stage)
};

struct BattleMultiWorldParamOutput : BattleSimulationParamOutput {
    MultiWorld _data;
    std::int64_t _gold = 0;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    RECORD(BattleSimulationParamOutput, _data, _gold, _itemList, _rewardList)
};

/// Settles a number of tower battles on a floor without fighting them.
struct BattleDimensionSkipParamInput : WWWParamInput {
    int _dimensionEventID = 0;
    int _dimensionId = 0;
    // 16 bits wide in request and answer alike, so a count above 32767 does not fit.
    std::int16_t _skipCount = 0;
    // The 64-bit idx values go here and the int ids into the next list; an idx squeezed into an
    // int could lose its upper bits.
    List<std::int64_t> _charIdxList;
    List<int> _charIdList;
    RECORD(WWWParamInput, _dimensionEventID, _dimensionId, _skipCount, _charIdxList, _charIdList)
};

// As the base is the plain answer and not the battle one, the currencies, bonuses and points stand
// here as fields of its own.
struct BattleDimensionSkipParamOutput : WWWParamOutput {
    int _dimensionEventID = 0;
    int _dimensionId = 0;
    std::int16_t _skipCount = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    int _bonusType = 0;
    std::int64_t _bonusValue = 0;
    List<BattleCharacterBonusData> _bonusCharacterValue;
    std::int16_t _leftAP = 0;
    double _apTimeDouble = 0;
    // Not named in the RECORD list, unlike `_apTimeDouble` above, so the double is the form of
    // this time that RECORD covers.
    DateTime _apTime;
    // The honor fields run gained, maximum, current, while the industry fields below run gained,
    // current, maximum. RECORD follows the same orders, so take care when copying one group from
    // the other.
    int _getHonorPoint = 0;
    int _maxHonorPoint = 0;
    int _curHonorPoint = 0;
    int _getEventBonusHonorPoint = 0;
    int _getIndustryPoint = 0;
    int _curIndustryPoint = 0;
    int _maxIndustryPoint = 0;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    RECORD(WWWParamOutput, _dimensionEventID, _dimensionId, _skipCount, _gold, _cash, _eventCash, _actionPoint,
           _bonusType, _bonusValue, _bonusCharacterValue, _leftAP, _apTimeDouble, _getHonorPoint, _maxHonorPoint,
           _curHonorPoint, _getEventBonusHonorPoint, _getIndustryPoint, _curIndustryPoint, _maxIndustryPoint, _itemList,
           _rewardList)
};
