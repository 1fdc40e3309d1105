/*
 * Carries the messages of the world map: its areas, rumours, the search for another player,
 * monster events and world bosses. A boss is read with GetWorldBossParamInput, and the index in
 * its data has the type that calming it down and claiming its reward expect. Both of those answers
 * return the area too, so the map can be updated from them.
 */
#pragma once

#include "state/records/rewards.h"
#include "state/records/world.h"
#include "state/records/www_param.h"

struct GetWorldParamOutput : WWWParamOutput {
    List<GetWorldPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct GetRumorParamInput : WWWParamInput {
    enum class eType { eInit, eOpen };

    // Starts as eInit, so opening a rumour has to be asked for explicitly.
    eType _type = eType::eInit;
    RECORD(WWWParamInput, _type)
};

struct GetRumorParamOutput : WWWParamOutput {
    std::uint8_t _rumorScheduleId = 0;
    std::string _strRumorOpenDate;
    RECORD(WWWParamOutput, _rumorScheduleId, _strRumorOpenDate)
};

struct GetUserParamInput : WWWParamInput {
    std::string _userName;
    RECORD(WWWParamInput, _userName)
};

struct GetUserParamOutput : WWWParamOutput {
    // A marker to compare `_OtherUserId` with. At -1 it stays distinct from the default of 0, and
    // being static it is no part of a record's data.
    static constexpr int kSelf = -1;

    int _OtherUserId = 0;
    RECORD(WWWParamOutput, _OtherUserId)
};

struct WWWGetMonsterEventParamOutput : WWWParamOutput {
    List<Shared<MonsterEventData>> _monsterEventList;
    RECORD(WWWParamOutput, _monsterEventList)
};

/// A world boss that a guild hunts together.
struct GetGuildTabBossPramOutPutData : Record {
    std::int64_t _idx = 0;
    int _userId = 0;
    std::int64_t _worldIdx = 0;
    int _guildId = 0;
    int _monsterId = 0;
    int _hp = 0;
    int _helpCount = 0;
    // Left out of RECORD, which lists `_killLimitDouble` alone. Code that wants the DateTime must
    // set it separately.
    DateTime _killLimit;
    double _killLimitDouble = 0;
    std::string _userName;
    std::int16_t _myHelpCount = 0;
    RECORD(Record, _idx, _userId, _worldIdx, _guildId, _monsterId, _hp, _helpCount, _killLimitDouble, _userName,
           _myHelpCount)
};

struct GetWorldBossParamInput : WWWParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::uint8_t _reqType = 0;
    RECORD(WWWParamInput, _worldIdx, _worldId, _reqType)
};

struct GetWorldBossParamOutput : WWWParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    // Repeats the request's value, as do the two fields above it, so an answer can be matched to
    // what was asked.
    std::uint8_t _reqType = 0;
    // Held by value, so there is no null to test; an unfilled boss has index 0.
    GetGuildTabBossPramOutPutData _data;
    RECORD(WWWParamOutput, _worldIdx, _worldId, _reqType, _data)
};

struct CalmdownWorldBossParamInput : WWWParamInput {
    // Boss and area each go by an index and an id; the indexes are 64-bit, the ids int.
    std::int64_t _bossIdx = 0;
    int _bossId = 0;
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    RECORD(WWWParamInput, _bossIdx, _bossId, _worldIdx, _worldId)
};

struct CalmdownWorldBossParamOutput : WWWParamOutput {
    std::int64_t _gold = 0;
    GetWorldPramOutPutData _data;
    RECORD(WWWParamOutput, _gold, _data)
};

struct GetWorldBossRewardParamInput : WWWParamInput {
    std::int64_t _bossIdx = 0;
    RECORD(WWWParamInput, _bossIdx)
};

struct GetWorldBossRewardParamOutput : WWWParamOutput {
    std::int64_t _bossIdx = 0;
    std::int64_t _worldIdx = 0;
    int _monsterId = 0;
    int _getMedal = 0;
    std::uint8_t _rank = 0;
    // The same type that the calm-down answer calls `_data`.
    GetWorldPramOutPutData _world;
    List<Shared<Item>> _itemList;
    // Report lines, a different type from the Item objects in the list above.
    List<ItemReportTownPramOutPutData> _resultItemList;
    RECORD(WWWParamOutput, _bossIdx, _worldIdx, _monsterId, _getMedal, _rank, _world, _itemList, _resultItemList)
};
