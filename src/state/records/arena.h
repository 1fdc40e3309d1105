#pragma once

#include "platform/runtime/runtime.h"

/// The player's standing in one arena season.
struct PvpInfo : Record {
    DateTime _startTime;
    DateTime _endTime;
    std::string _strStartTime;
    std::string _strEndTime;
    int _rank = 0;
    int _rankTotalCount = 0;
    int _rankPoint = 0;
    int _winCount = 0;
    int _loseCount = 0;
    int _drawCount = 0;
    std::uint8_t _degradeLoseCount = 0;
    int _attackCount = 0;
    bool _isWeeklyGradeReward = false;
    bool _isWeeklyRankingReward = false;
    bool _isWeeklyPlayReward = false;
    std::int64_t _updateRecordIdx = 0;  // The newest battle record that the player has seen.
    std::int64_t _lastRecordIdx = 0;
    DateTime _dailyGradeRewardTime;
    std::string _strDailyGradeRewardTime;
    RECORD(Record, _strStartTime, _strEndTime, _rank, _rankTotalCount, _rankPoint, _winCount, _loseCount, _drawCount,
           _degradeLoseCount, _attackCount, _isWeeklyGradeReward, _isWeeklyRankingReward, _isWeeklyPlayReward,
           _updateRecordIdx, _lastRecordIdx, _strDailyGradeRewardTime)
};

/// The party that defends the player in the arena.
struct PvpParty : Record {
    std::int64_t _characterIdx1 = 0;
    std::int64_t _characterIdx2 = 0;
    std::int64_t _characterIdx3 = 0;
    std::int64_t _characterIdx4 = 0;
    std::int64_t _characterIdx5 = 0;
    std::int64_t _monsterIdx1 = 0;
    RECORD(Record, _characterIdx1, _characterIdx2, _characterIdx3, _characterIdx4, _characterIdx5, _monsterIdx1)
};

/// The arena event and its rewards, as parallel lists of item ids and amounts.
struct EventPvp : Record {
    bool IsActive() const;

    int _idx = 0;
    DateTime _startTime;
    DateTime _endTime;
    std::string _strStartTime;
    std::string _strEndTime;
    int _mailId = 0;
    int _remainHour = 0;
    List<int> _dailyRewardTypeList;
    List<int> _dailyRewardValueList;
    List<int> _winRewardTypeList;
    List<int> _winRewardValueList;
    List<int> _loseRewardTypeList;
    List<int> _loseRewardValueList;
    RECORD(Record, _idx, _strStartTime, _strEndTime, _mailId, _remainHour, _dailyRewardTypeList, _dailyRewardValueList,
           _winRewardTypeList, _winRewardValueList, _loseRewardTypeList, _loseRewardValueList)
};

/// One row of the arena ranking.
struct pvpRank : Record {
    int _rank = 0;
    int _winCount = 0;
    int _loseCount = 0;
    int _drawCount = 0;
    int _rankPoint = 0;
    std::string _name;
    std::string _guildName;
    RECORD(Record, _rank, _winCount, _loseCount, _drawCount, _rankPoint, _name, _guildName)
};
