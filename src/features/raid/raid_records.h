#pragma once

#include "state/records/www_param.h"

/// One raid of a group of guilds.
struct RaidSchedule : Record {
    enum class eBossState { None, Explore, Battle, Dead, Fled };

    bool IsActive() const { return _idx >= 1 && _bossState != eBossState::None; }
    double GetSpawnPointRatio() const;
    /// Whether the ranking is settled: five minutes after the kill or the end.
    bool _isRankProcess() const;

    int _idx = 0;
    std::string _strStartTime;
    std::string _strEndTime;
    int _groupId = 0;
    int _subGroupCount = 0;
    eBossState _bossState = eBossState::None;
    std::string _strKilledTime;
    int _killedGuildId = 0;
    std::string _killedGuildName;
    std::int64_t _curSpawnPoint = 0;
    std::int64_t _maxSpawnPoint = 0;
    std::int64_t _curHp = 0;
    std::int64_t _maxHp = 0;
    std::string _strForcedSpawnTime;
    int _configBossCondition = 0;
    RECORD(Record, _idx, _strStartTime, _strEndTime, _groupId, _subGroupCount, _bossState, _strKilledTime,
           _killedGuildId, _killedGuildName, _curSpawnPoint, _maxSpawnPoint, _curHp, _maxHp, _strForcedSpawnTime,
           _configBossCondition)
};

/// One of a guild's siege weapons in one raid.
struct RaidGuild : Record {
    enum class eGuildState { None, Construct, Battle };

    eGuildState GetRaidState() const;
    /// The points that have grown by themselves since the construction began.
    std::int64_t GetIncreaseConstructPoint(const RaidSchedule& schedule) const;
    /// A percentage, which can pass 100.
    double GetCurConstructPointRatio(const RaidSchedule& schedule, std::int64_t addedPoints = 0) const;

    int _guildId = 0;
    std::string _guildName;
    int _raidScheduleIdx = 0;
    int _raidGroupId = 0;
    int _raidSubGroupId = 0;
    int _battleRound = 0;
    eGuildState _guildState = eGuildState::None;
    std::string _strCompletedConstructTime;
    std::string _strBattleRoundTime;
    std::int64_t _curConstructPoint = 0;
    std::int64_t _maxConstructPoint = 0;
    int _maxBattleCount = 0;
    int _buffSkillId = 0;
    int _enemyBuffSkillId = 0;
    std::int64_t _accumBattlePoint = 0;
    RECORD(Record, _guildId, _guildName, _raidScheduleIdx, _raidGroupId, _raidSubGroupId, _battleRound, _guildState,
           _strCompletedConstructTime, _strBattleRoundTime, _curConstructPoint, _maxConstructPoint, _maxBattleCount,
           _buffSkillId, _enemyBuffSkillId, _accumBattlePoint)
};

/// The player's part in one siege weapon.
struct RaidUser : Record {
    int _userId = 0;
    std::string _userName;
    int _raidScheduleIdx = 0;
    int _raidGroupId = 0;
    int _raidSubGroupId = 0;
    int _battleRound = 0;
    int _battleCount = 0;
    std::int64_t _accumBattlePoint = 0;
    std::int64_t _accumConstructPoint = 0;
    std::string _strLastConstructTime;
    RECORD(Record, _userId, _userName, _raidScheduleIdx, _raidGroupId, _raidSubGroupId, _battleRound, _battleCount,
           _accumBattlePoint, _accumConstructPoint, _strLastConstructTime)
};

/// The player's rank reward of one raid; `_isProcess` once it has been collected.
struct RaidUserReward : Record {
    int _userId = 0;
    int _raidScheduleIdx = 0;
    int _guildId = 0;
    bool _isProcess = false;
    RECORD(Record, _userId, _raidScheduleIdx, _guildId, _isProcess)
};

/// A guild's place in the ranking of one raid.
struct GetRaidBossRankingParamOutputData : Record {
    int _rank = 0;
    int _guildId = 0;
    std::string _guildName;
    std::int64_t _battlePoint = 0;
    RECORD(Record, _rank, _guildId, _guildName, _battlePoint)
};

struct GetRaidScheduleParamInput : WWWParamInput {
    int _raidScheduleIdx = 0;
    int _guildId = 0;
    RECORD(WWWParamInput, _raidScheduleIdx, _guildId)
};

struct GetRaidScheduleParamOutput : WWWParamOutput {
    RaidSchedule _data;
    RaidSchedule _prevData;
    RaidUserReward _prevRewardData;
    List<RaidGuild> _guildList;
    List<RaidUser> _userList;
    RECORD(WWWParamOutput, _data, _prevData, _prevRewardData, _guildList, _userList)
};
