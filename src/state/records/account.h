#pragma once

#include "foundation/util.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

/// What the player needs to move the account to another device.
struct UserInfoPramOutPutData : Record {
    std::string _userCode;
    std::string _word;
    std::string _platform;
    std::uint8_t _platformId = 0;
    RECORD(Record, _userCode, _word, _platform, _platformId)
};

/// The account's dungeon count and its guild dates.
struct UserInformationPramOutPutData : Record {
    std::int16_t _dungeonCount = 0;
    int _guildJoinCnt = 0;
    DateTime _guildJoinCntDate;
    double _guildJoinCntDateDouble = 0;
    DateTime _guildAttendRewardDate;
    double _guildAttendRewardDateDouble = 0;
    RECORD(Record, _dungeonCount, _guildJoinCnt, _guildJoinCntDateDouble, _guildAttendRewardDateDouble)
};

/// A player as others see them: summarised by their chosen leader.
struct LeaderInfo : Record {
    /// When the player was last active; a year before the present UTC time when that is unknown.
    DateTime _changeTime() const {
        return DateTime::TryParse(_strChangeTime).value_or(Clock::Instance().UtcNow().AddYears(-1));
    }

    int _userId = 0;
    std::string _userName;
    int _honorPoint = 0;
    std::int64_t _characterIdx = 0;
    std::int64_t _monsterIdx = 0;
    int _characterId = 0;
    int _monsterId = 0;
    std::uint8_t _grade = 0;
    std::int16_t _level = 0;
    std::uint8_t _enchantLevel = 0;
    std::int16_t _totalHonorVestiture = 0;
    std::string _strChangeTime;
    int _titleId = 0;
    int _characterSkinId = 0;
    int _rankPoint = 0;
    std::int64_t _incomeEachTurn = 0;
    RECORD(Record, _userId, _userName, _honorPoint, _characterIdx, _monsterIdx, _characterId, _monsterId, _grade,
           _level, _enchantLevel, _totalHonorVestiture, _strChangeTime, _titleId, _characterSkinId, _rankPoint,
           _incomeEachTurn)
};

/// A short value that the server keeps for the client.
struct ClientSave : Record {
    enum class eType { None, FirstBuyReward, Max };

    int _type = 0;
    std::string _value;
    DateTime _updateTime;
    RECORD(Record, _type, _value, _updateTime)
};

/// The failed attempts to enchant an item, which is named by its index or, when worn, by hero and slot.
struct EnchantItemFailListPramOutPutData : Record {
    std::int64_t _itemIdx = 0;
    std::int64_t _charIdx = 0;
    std::uint8_t _charSlot = 0;
    int _userId = 0;
    int _itemId = 0;
    std::uint8_t _enchantLevel = 0;
    std::int16_t _fail = 0;
    bool _isSuccess = false;
    RECORD(Record, _itemIdx, _charIdx, _charSlot, _userId, _itemId, _enchantLevel, _fail, _isSuccess)
};

/// A collection group's stage whose reward was taken.
struct CollectionCompleteRewardData : Record {
    int _groupId = 0;
    int _type = 0;
    int _index = 0;
    RECORD(Record, _groupId, _type, _index)
};

/// The last opening of an event's random box.
struct RandomboxEventPramOutPutData : Record {
    int _boxId = 0;
    double _openTimeDouble = 0;
    DateTime _openTime;
    RECORD(Record, _boxId, _openTimeDouble)
};

/// How often other players use a hero.
struct CharRecommendData : Record {
    int _charId = 0;
    int _count = 0;
    RECORD(Record, _charId, _count)
};

/// The heroes most used in one content, as last downloaded.
struct CharacterRankData {
    int _type = 0;
    int _subType = 0;
    int _weekofyear = 0;
    List<CharRecommendData> _recommendList;
    int _totalCount = 0;
    DateTime _lastUpdateTime;
};
