#pragma once

#include "model/character.h"
#include "model/monster.h"

/// Another player's leader as a battle unit, with that player's bonuses.
struct LeaderObject : Record {
    /// The hero, or else the monster; empty when neither has a design id.
    Shared<AliveObject> _data() const {
        if (_characterData && _characterData->_designId > 0) return _characterData;
        return _monsterData && _monsterData->_designId > 0 ? _monsterData : nullptr;
    }

    /// When the client cached it.
    DateTime _getTime{1970, 1, 1};
    List<UnionDataParam> _unionDataList;
    List<GetIndustryPramOutPutData> _industryDataList;
    Shared<Character> _characterData;
    Shared<Monster> _monsterData;
    RECORD(Record, _getTime, _unionDataList, _industryDataList, _characterData, _monsterData)
};

/// When a friend's leader last fought for the player.
struct FriendsBattleTime : Record {
    DateTime _actionTime() const { return DateTime::TryParse(_strActionTime).value_or(DateTime{}); }

    int _otherUserId = 0;
    std::string _strActionTime;
    RECORD(Record, _otherUserId, _strActionTime)
};
