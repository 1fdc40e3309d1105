/*
 * Carries the messages that settle monsters found by exploring, either by greeting them or by
 * catching them quickly. GreetingDataInput names one area with its monster event. It travels in a
 * list when all are greeted at once, and a quick catch extends it with the monster's id.
 */
#pragma once

#include "state/records/battle_simulation.h"
#include "state/records/rewards.h"
#include "state/records/world.h"
#include "state/records/www_param.h"

/// An area whose found monster is meant, with its monster event if it has one.
struct GreetingDataInput : Record {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _monsterEventIdx = 0;
    int _monsterEventId = 0;
    RECORD(Record, _worldIdx, _worldId, _monsterEventIdx, _monsterEventId)
};

struct GreetingDataOutput : Record {
    int _worldId = 0;
    GetWorldPramOutPutData _data;
    PresentBook _presentBook;
    List<Shared<Item>> _itemList;
    RECORD(Record, _worldId, _data, _presentBook, _itemList)
};

// Has the same four fields as GreetingDataInput but is based on WWWParamInput, so the two types do
// not convert into each other. A change to what names a found monster has to be made in both.
struct GreetingExploreWorldParamInput : WWWParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _monsterEventIdx = 0;
    int _monsterEventId = 0;
    RECORD(WWWParamInput, _worldIdx, _worldId, _monsterEventIdx, _monsterEventId)
};

// Mirrors GreetingDataOutput field by field, for a single greeting.
struct GreetingExploreWorldParamOutput : WWWParamOutput {
    int _worldId = 0;
    GetWorldPramOutPutData _data;
    PresentBook _presentBook;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _worldId, _data, _presentBook, _itemList)
};

struct GreetingExploreWorldAllParamInput : WWWParamInput {
    List<GreetingDataInput> _list;
    RECORD(WWWParamInput, _list)
};

struct GreetingExploreWorldAllParamOutput : WWWParamOutput {
    List<GreetingDataOutput> _list;
    RECORD(WWWParamOutput, _list)
};

struct QuickCatchMonsterData : GreetingDataInput {
    int _monsterId = 0;
    RECORD(GreetingDataInput, _monsterId)
};

struct QuickCatchMonsterParamInput : WWWParamInput {
    List<QuickCatchMonsterData> _catchMonsterDataList;
    RECORD(WWWParamInput, _catchMonsterDataList)
};

struct QuickCatchMonsterParamOutput : WWWParamOutput {
    List<Shared<BattleOpenRegionMonsterPramOutPutData>> _listMonData;
    // The lists are independent and the record ties no positions together, so match entries by
    // their own ids.
    List<GetWorldPramOutPutData> _dataList;
    List<Shared<Item>> _itemList;
    List<PresentBook> _presentBookList;
    // Has the element type of the request's list, monster ids included.
    List<QuickCatchMonsterData> _catchMonsterDataList;
    int _honorPoint = 0;
    int _maxHonorPoint = 0;
    int _industryPoint = 0;
    int _maxIndustryPoint = 0;
    // What was gained, while `_honorPoint` is a separate figure. A gain of 120 with an event bonus
    // of 20 would have been 100 without the event.
    int _getHonorPoint = 0;
    /// The part of the gain that an event has added.
    int _getEventBonusHonorPoint = 0;
    int _eventCash = 0;
    int _cash = 0;
    int _actionPoint = 0;
    int _bonusType = 0;
    std::int64_t _bonusValue = 0;
    List<BattleCharacterBonusData> _bonusCharacterValue;
    RECORD(WWWParamOutput, _listMonData, _dataList, _itemList, _presentBookList, _catchMonsterDataList, _honorPoint,
           _maxHonorPoint, _industryPoint, _maxIndustryPoint, _getHonorPoint, _getEventBonusHonorPoint, _eventCash,
           _cash, _actionPoint, _bonusType, _bonusValue, _bonusCharacterValue)
};
