#pragma once

#include "model/character.h"
#include "platform/runtime/runtime.h"

/// A participant of a sanctum.
struct NewEssenceUser : Record {
    NewEssenceUser() = default;
    NewEssenceUser(int userId, int slot, std::int64_t charIdx, int charStat, std::int16_t remainCount,
                   std::int64_t getEssence, int adventBonus)
        : _userId(userId),
          _slot(slot),
          _charStat(charStat),
          _remainCount(remainCount),
          _charIdx(charIdx),
          _getEssence(getEssence),
          _adventBonus(adventBonus) {}

    int _userId = 0;
    int _slot = 0;
    int _charStat = 0;
    std::int16_t _remainCount = 0;  // Productions paid for and not yet made.
    std::int64_t _charIdx = 0;
    std::int64_t _getEssence = 0;
    int _adventBonus = 0;
    RECORD(Record, _userId, _slot, _charStat, _remainCount, _charIdx, _getEssence, _adventBonus)
};

/// A participant with name and hero.
struct NewEssenceUserDetail : NewEssenceUser {
    Shared<Character> _character;
    std::string _userName;
    RECORD(NewEssenceUser, _character, _userName)
};

/// When a player joined an event sanctum.
struct EventEssenceJoinTime : Record {
    int _userId = 0;
    std::int64_t _eventEssenceIdx = 0;
    std::string _strJoinTime;
    bool _isAccept = false;
    RECORD(Record, _userId, _eventEssenceIdx, _strJoinTime, _isAccept)
};

/// A sanctum: a production site that several players share, on the home world or in the other world.
struct NewEssenceData : Record {
    enum class StatType : std::int16_t { None, Produce, Excavate, Transport, Mobility, Lucky, Search, Max };

    // The values of `_essenceState`.
    static constexpr std::int16_t kStateOwn = 1;
    static constexpr std::int16_t kStateInvited = 2;
    static constexpr std::int16_t kStateInvitedOccupied = 3;

    DateTime _lastProduceTime() const;
    /// Also stores the result in `_limitTime`.
    DateTime LIMIT_TIME();
    Shared<NewEssenceUser> GetEventEssenceUser(int userId) const;
    Shared<EventEssenceJoinTime> GetJoinTime(int userId) const;
    std::string GetJobIcon() const;

    std::int64_t _idx = 0;
    int _essenceId = 0;
    int _makeCount = 0;
    int _makeItemType = 0;
    std::int64_t _makeItemValue = 0;
    double _lastProduceTimeDouble = 0;
    StatType _needStatType = StatType::None;
    int _materialItemType = 0;
    std::int64_t _materialItemValue = 0;
    bool _isClosed = false;
    DateTime _limitTime;
    double _limitTimeDouble = 0;
    std::int16_t _essenceState = 0;
    bool _isNew = false;
    List<Shared<NewEssenceUser>> _userList;
    List<Shared<EventEssenceJoinTime>> _joinTimeList;
    RECORD(Record, _idx, _essenceId, _makeCount, _makeItemType, _makeItemValue, _lastProduceTimeDouble, _needStatType,
           _materialItemType, _materialItemValue, _isClosed, _limitTimeDouble, _essenceState, _isNew, _userList,
           _joinTimeList)
};

/// An invitation to another player's sanctum.
struct EventEssenceRequestData : Record {
    std::int64_t _idx = 0;
    std::int64_t _eseenceIdx = 0;  // The server spells it so.
    int _otherUserId = 0;
    std::string _otherUserName;
    bool _isAccept = false;
    std::string _strCreateTime;
    std::string _strBlockTime;
    RECORD(Record, _idx, _eseenceIdx, _otherUserId, _otherUserName, _isAccept, _strCreateTime, _strBlockTime)
};
