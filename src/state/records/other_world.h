#pragma once

#include "state/records/www_param.h"

class Character;
struct DesignCityData;
struct DesignGuardPostData;
struct DesignGuardPostLevelData;
struct DesignOtherWorldTileData;

/// A tile of the other world as the server reports it.
struct TilePramOutPutData : Record {
    std::int64_t _idx = 0;
    int _userId = 0;
    int _worldId = 0;
    int _cityId = 0;
    int _tileId = 0;
    std::uint8_t _state = 0;
    std::int64_t _guardpostIdx = 0;
    int _guardpostId = 0;
    std::int64_t _fortIdx = 0;
    int _fortId = 0;
    DateTime _fortLimit;
    double _fortLimitDouble = 0;
    std::int64_t _newEssenceIdx = 0;
    int _newEssenceId = 0;
    RECORD(Record, _idx, _userId, _worldId, _cityId, _tileId, _state, _guardpostIdx, _guardpostId, _fortIdx, _fortId,
           _fortLimitDouble, _newEssenceIdx, _newEssenceId)
};

/// A held tile of the other world.
struct OtherWorldTile : TilePramOutPutData {
    OtherWorldTile() = default;
    explicit OtherWorldTile(const TilePramOutPutData& data);

    Shared<DesignOtherWorldTileData> GetDesignOtherWorldTile() const;
    Shared<DesignCityData> GetDesignCity() const;
    TimeSpan _fortRemain() const;
    void DropExpiredFortress();
};

/// A watch house, from which a hero explores the neighbouring tiles.
struct GuardPost : Record {
    Shared<DesignGuardPostData> GetDesignGuardPost() const;
    Shared<DesignGuardPostLevelData> GetDesignGuardPostLevel() const;
    bool IsMaxUpgrade() const;

    std::int64_t _idx = 0;
    int _userId = 0;
    int _worldId = 0;
    int _cityId = 0;
    int _tileId = 0;
    int _guardpostId = 0;
    std::int16_t _guardpostLevel = 0;
    std::int64_t _charIdx = 0;
    int _charId = 0;
    int _year = 0;
    std::uint8_t _cycle = 0;
    std::uint8_t _month = 0;
    std::uint8_t _turn = 0;
    std::int64_t _totalTurn = 0;
    int _explorePoint = 0;
    int _exploreCount = 0;
    std::int64_t _exploreProfit = 0;
    RECORD(Record, _idx, _userId, _worldId, _cityId, _tileId, _guardpostId, _guardpostLevel, _charIdx, _charId, _year,
           _cycle, _month, _turn, _totalTurn, _explorePoint, _exploreCount, _exploreProfit)
};

/// A guard post as the server reports it, with what it gained since the last report.
struct GuardpostPramOutPutData : GuardPost {
    bool _isCalc = false;
    int _getExplorePoint = 0;
    int _getExploreCount = 0;
    std::int64_t _getExploreProfit = 0;
    RECORD(GuardPost, _isCalc, _getExplorePoint, _getExploreCount, _getExploreProfit)
};

/// One of the player's cities in the other world.
struct CityInfoData : Record {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _lordIdx = 0;
    std::int64_t _registrationIdx = 0;
    std::int64_t _tradeCenterIdx = 0;
    int _year = 0;
    std::int16_t _cycle = 0;
    std::int16_t _month = 0;
    std::int16_t _turn = 0;
    std::int64_t _totalTurn = 0;
    bool _isNew = false;
    bool _isReport = false;
    RECORD(Record, _worldIdx, _worldId, _cityId, _lordIdx, _registrationIdx, _tradeCenterIdx, _year, _cycle, _month,
           _turn, _totalTurn, _isNew, _isReport)
};

enum class FortressState : std::int16_t { None, TRY, COMPLETE, CANCEL };

/// A monster that defends a fortress.
struct FortressMonsterData : Record {
    int _monsterId = 0;
    std::int64_t _monsterHp = 0;
    RECORD(Record, _monsterId, _monsterHp)
};

/// A fortress that has appeared on a tile.
struct FortressData : Record {
    std::string _key() const;
    TimeSpan _fortRemain() const;

    std::int64_t _fortIdx = 0;
    int _fortId = 0;
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _tileIdx = 0;
    int _tileId = 0;
    int _stageLevel = 0;  // The stage to fight next, from 1.
    FortressState _state = FortressState::None;
    bool _isBoss = false;
    bool _isBlind = false;
    DateTime _timeLimit;
    double _timeLimitDouble = 0;
    bool _isSiege = false;
    List<FortressMonsterData> _fortressMonsterList;
    bool _isNew = false;
    RECORD(Record, _fortIdx, _fortId, _worldId, _cityId, _tileIdx, _tileId, _stageLevel, _state, _isBoss, _isBlind,
           _timeLimitDouble, _isSiege, _fortressMonsterList, _isNew)
};

/// How long a hero must rest before fighting in the other world again.
struct WaitBattleTimeData : Record {
    std::int64_t _characterIdx = 0;
    DateTime _limitTime;
    double _limitTimeDouble = 0;
    RECORD(Record, _characterIdx, _limitTimeDouble)
};

/// The lord of a city.
struct LordData : Record {
    static constexpr int kLordGrade = 7;

    List<std::int16_t> getSkillLevel() const;
    List<int> getActiveSkill() const;
    /// The lord as it fights, of the design `designId`: its level, its ten skill levels and its active skills.
    Shared<Character> ToFighter(int designId) const;
    /// The same on a fighter that exists.
    void SetFighter(Character& lord, int designId) const;

    std::int64_t _lordIdx = 0;
    int _lordId = 0;
    std::int16_t _level = 0;
    std::int16_t _skillLevel1 = 0;
    std::int16_t _skillLevel2 = 0;
    std::int16_t _skillLevel3 = 0;
    std::int16_t _skillLevel4 = 0;
    std::int16_t _skillLevel5 = 0;
    std::int16_t _skillLevel6 = 0;
    std::int16_t _skillLevel7 = 0;
    std::int16_t _skillLevel8 = 0;
    std::int16_t _skillLevel9 = 0;
    std::int16_t _skillLevel10 = 0;
    int _activeSkillId1 = 0;
    int _activeSkillId2 = 0;
    int _activeSkillId3 = 0;
    int _activeSkillId4 = 0;
    int _activeSkillId5 = 0;
    RECORD(Record, _lordIdx, _lordId, _level, _skillLevel1, _skillLevel2, _skillLevel3, _skillLevel4, _skillLevel5,
           _skillLevel6, _skillLevel7, _skillLevel8, _skillLevel9, _skillLevel10, _activeSkillId1, _activeSkillId2,
           _activeSkillId3, _activeSkillId4, _activeSkillId5)
};

/// The building in which heroes are registered for a city's battles.
struct CharacterRegistrationData : Record {
    std::int64_t _registrationIdx = 0;
    int _registrationId = 0;
    std::int16_t _level = 0;
    List<std::int64_t> _characterList;
    RECORD(Record, _registrationIdx, _registrationId, _level, _characterList)
};

/// The registration building of one other world.
struct RegistrationParam : Record {
    int _worldId = 0;
    int _cityId = 0;
    Shared<CharacterRegistrationData> _registrationData = MakeShared<CharacterRegistrationData>();
    RECORD(Record, _worldId, _cityId, _registrationData)
};

/// The trade centre of a city.
struct TradeCenterData : Record {
    std::int64_t _idx = 0;
    int _id = 0;
    std::int16_t _level = 0;
    std::int16_t _remainTradeCount = 0;
    DateTime _remainTradeUpdateTime;
    double _remainTradeUpdateTimeDouble = 0;
    std::string _strItemTypeList;   // Today's purchases, separated by commas.
    std::string _strItemCountList;  // The units of each that may still be bought.
    RECORD(Record, _idx, _id, _level, _remainTradeCount, _remainTradeUpdateTimeDouble, _strItemTypeList,
           _strItemCountList)
};

/// The player's town in the other world.
struct GetOtherTownParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    Shared<LordData> _lordData = MakeShared<LordData>();
    Shared<CharacterRegistrationData> _registrationData = MakeShared<CharacterRegistrationData>();
    Shared<TradeCenterData> _tradeCenterData = MakeShared<TradeCenterData>();
    RECORD(WWWParamOutput, _worldId, _cityId, _lordData, _registrationData, _tradeCenterData)
};
