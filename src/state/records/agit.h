#pragma once

#include "platform/runtime/runtime.h"

enum class GuildPosition : std::uint8_t { None, member, sameOwner, owner, superbMember, senior };

/// A guild.
struct GetGuildPramOutPutData : Record {
    /// Also fills the date from its millisecond twin.
    void Copy(const GetGuildPramOutPutData& from);

    int _guildId = 0;
    std::string _guildName;
    std::uint8_t _joinWay = 0;
    int _nationId = 0;
    std::int16_t _member = 0;
    std::string _desc;
    std::string _notice;
    std::int64_t _accumMedal = 0;
    int _guildAttendCount = 0;
    DateTime _guildAttendChangeDate;
    double _guildAttendChangeDateDouble = 0;
    RECORD(Record, _guildId, _guildName, _joinWay, _nationId, _member, _desc, _notice, _accumMedal, _guildAttendCount,
           _guildAttendChangeDateDouble)
};

/// A guild hall: its level and its emblem.
struct AgitPramOutPutData : Record {
    void Copy(const AgitPramOutPutData& from) { *this = from; }

    int _guildId = 0;
    int _level = 0;
    int _point = 0;
    int _colorsLook = 0;
    int _colorsPattern = 0;
    int _colorsCOA = 0;
    std::uint8_t _colorsCnt = 0;
    RECORD(Record, _guildId, _level, _point, _colorsLook, _colorsPattern, _colorsCOA, _colorsCnt)
};

/// A facility of a guild hall, built or under construction.
struct AgitFacilityPramOutPutData : Record {
    /// Also fills the dates from their millisecond twins.
    void Copy(const AgitFacilityPramOutPutData& from);

    std::int64_t _idx = 0;
    int _guildId = 0;
    std::int16_t _slot = 0;
    std::uint8_t _direction = 0;
    int _facilityId = 0;
    std::uint8_t _type = 0;
    bool _isActive = false;
    DateTime _timeActive;  // The end of the active period.
    double _timeActiveDouble = 0;
    DateTime _timeLimit;  // The deadline of the construction.
    double _timeLimitDouble = 0;
    std::int16_t _workCnt = 0;
    std::int16_t _workingCnt = 0;
    std::int16_t _equipCnt = 0;
    int _matCnt1 = 0;
    int _matCnt2 = 0;
    int _matCnt3 = 0;
    int _matCnt4 = 0;
    int _matCnt5 = 0;
    int _matCnt6 = 0;
    List<int> _matCnt;
    std::int16_t _workMax = 0;
    std::int16_t _equipMax = 0;
    int _matMax1 = 0;
    int _matMax2 = 0;
    int _matMax3 = 0;
    int _matMax4 = 0;
    int _matMax5 = 0;
    int _matMax6 = 0;
    List<int> _matMax;
    int _addTimeActive = 0;
    RECORD(Record, _idx, _guildId, _slot, _direction, _facilityId, _type, _isActive, _timeActiveDouble,
           _timeLimitDouble, _workCnt, _workingCnt, _equipCnt, _matCnt1, _matCnt2, _matCnt3, _matCnt4, _matCnt5,
           _matCnt6, _matCnt, _workMax, _equipMax, _matMax1, _matMax2, _matMax3, _matMax4, _matMax5, _matMax6, _matMax,
           _addTimeActive)
};

/// The player's own support of one hall facility.
struct AgitFacilitySupportPramOutPutData : Record {
    enum class Kind : std::uint8_t { None, Work, Equipment, Material };

    /// Also fills the date from its millisecond twin.
    void Copy(const AgitFacilitySupportPramOutPutData& from);

    std::int64_t _facilityIdx = 0;
    int _userId = 0;
    int _guildId = 0;
    int _facilityId = 0;
    DateTime _timeSupport;  // The end of the wait after the last support.
    double _timeSupportDouble = 0;
    std::int64_t _charIdx = 0;
    std::int16_t _supportCnt = 0;
    std::uint8_t _lastSupportType = 0;
    int _supportPoint = 0;
    RECORD(Record, _facilityIdx, _userId, _guildId, _facilityId, _timeSupportDouble, _charIdx, _supportCnt,
           _lastSupportType, _supportPoint)
};

/// A player's place in the week's ranking of hall facility support.
struct GetAgitFacilityBuildSupportRankingPramOutPutData : Record {
    int _rank = 0;
    int _userId = 0;
    std::string _userName;
    int _point = 0;
    int _titleId = 0;
    RECORD(Record, _rank, _userId, _userName, _point, _titleId)
};

/// The schedule and state of the guild boss.
struct GetGuildTabNewBossPramOutPutData : Record {
    enum class State : std::uint8_t { None, Explore, Battle, Rest };

    int _guildId = 0;
    int _schedule = 0;
    int _cycle = 0;
    State _state = State::None;
    DateTime _time;  // When the current state began.
    double _timeDouble = 0;
    int _bossId = 0;
    int _lv = 0;
    std::int64_t _hp = 0;
    int _rage = 0;
    DateTime _rageTime;
    double _rageTimeDouble = 0;
    int _rageTimeValue = 0;  // Minutes, like the next two.
    int _battleTimeValue = 0;
    int _restTimeValue = 0;
    int _rageMin = 0;
    RECORD(Record, _guildId, _schedule, _cycle, _state, _timeDouble, _bossId, _lv, _hp, _rage, _rageTimeDouble,
           _rageTimeValue, _battleTimeValue, _restTimeValue, _rageMin)
};
