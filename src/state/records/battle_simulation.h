#pragma once

#include "battle/engine/battle.h"
#include "state/records/leader_object.h"
#include "state/records/www_param.h"

/// What every battle request carries. The client sends the fields of the outcome as 0.
struct BattleSimulationParamInput : WWWParamInput {
    BattleType _battleType = BattleType::Battle_None;
    std::uint8_t _player1Win = 0;
    std::uint8_t _player2Win = 0;
    double _time = 0;
    int _startFightRandomSeed = 0;
    int _listCount = 0;
    List<std::int64_t> _charIdxList;
    List<std::int64_t> _monIdxList;
    std::int64_t _lordIdx = 0;
    int _battleVersion = 0;
    List<Shared<LeaderObject>> _leaderObjectList;
    RECORD(WWWParamInput, _battleType, _player1Win, _player2Win, _time, _startFightRandomSeed, _listCount, _charIdxList,
           _monIdxList, _lordIdx, _battleVersion, _leaderObjectList)
};

/// A bonus reward that one hero of the party earned.
struct BattleCharacterBonusData : Record {
    int _designId = 0;
    std::int64_t _idx = 0;
    int _count = 0;
    RECORD(Record, _designId, _idx, _count)
};

/// What every battle answer carries: both parties, the start row, and the server's result and rewards.
struct BattleSimulationParamOutput : WWWParamOutput {
    /// When the server may be asked to run a battle again because the client's result differs.
    struct BattleConfig : Record {
        enum class eType { missing, clientWin, clientLose, all, size };

        bool _isAdditionServerBattle = true;
        List<BattleType> _skipBattleTypeList{
            BattleType::Battle_Open_Region,    BattleType::Battle_Occupy_Dungeon,    BattleType::Battle_Expedition,
            BattleType::Battle_DimensionTower, BattleType::Battle_DimensionFragment, BattleType::Battle_Catch_Monster,
            BattleType::Battle_Other_TEST,     BattleType::Battle_PVP_TEST,          BattleType::Battle_Library};
        int _maxInvalidBattleCount = 3;
        eType _type = eType::missing;
        RECORD(Record, _isAdditionServerBattle, _skipBattleTypeList, _maxInvalidBattleCount, _type)
    };

    /// Takes over a finished battle. `_userId` must be set first: it picks the side whose result is reported. With
    /// `IsClearBattleHistory` only the number of the records is kept, here and in the battle.
    void setResponseData(Battle& battle, bool IsClearBattleHistory = true);
    void setResponseDataByServerBattle(Battle& battle) { setResponseData(battle, false); }

    BattleConfig _battleConfig;
    BattleType _battleType = BattleType::Battle_None;
    List<std::int64_t> _charIdxList;
    List<std::int64_t> _monIdxList;
    std::int64_t _lordIdx = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    /// The sides change places between the simulation and the display.
    bool _order = false;
    int _player1 = 0;
    int _player2 = 0;
    int _player1TitleId = 0;
    int _player2TitleId = 0;
    std::string _player1Name;
    std::string _player2Name;
    Decimal _player1TotalMaxHp;
    Decimal _player2TotalMaxHp;
    Decimal _time;
    float _timeFromServer = 0;
    int _startFightRandomSeed = 0;
    std::uint8_t _win = BattlePlayer::kDraw;
    int _maxHonorPoint = 0;
    int _curHonorPoint = 0;
    int _curindustryPoint = 0;
    int _maxindustryPoint = 0;
    /// From 2 on the battle scene steps the battle live; before, it replays the records.
    int _battleVersion = 0;
    int _bonusType = 0;
    std::int64_t _bonusValue = 0;
    List<BattleCharacterBonusData> _bonusCharacterValue;
    int _tryBonusType = 0;
    std::int64_t _tryBonusValue = 0;
    Shared<BattleReward> _battleReward = MakeShared<BattleReward>();
    Shared<BattlePlayer> _player1Obj = MakeShared<BattlePlayer>();
    Shared<BattlePlayer> _player2Obj = MakeShared<BattlePlayer>();
    List<Shared<BattleObject>> _initPlayer1ObjectList;
    List<Shared<BattleObject>> _initPlayer2ObjectList;
    List<int> _player1AdditionSkillList;
    List<int> _player1AdditionSkillLevelList;
    List<int> _player2AdditionSkillList;
    List<int> _player2AdditionSkillLevelList;
    List<Shared<BattleActionFormat>> _listData;
    int _listDataCount = 0;
    /// Never sent; only a simulation fills it.
    Shared<BattleDamageMeter> _battleDamageMeter;
    List<FriendsBattleTime> _friendsBattleTimeList;
    RECORD(WWWParamOutput, _battleConfig, _battleType, _charIdxList, _monIdxList, _lordIdx, _cash, _eventCash,
           _actionPoint, _order, _player1, _player2, _player1TitleId, _player2TitleId, _player1Name, _player2Name,
           _player1TotalMaxHp, _player2TotalMaxHp, _time, _timeFromServer, _startFightRandomSeed, _win, _maxHonorPoint,
           _curHonorPoint, _curindustryPoint, _maxindustryPoint, _battleVersion, _bonusType, _bonusValue,
           _bonusCharacterValue, _tryBonusType, _tryBonusValue, _battleReward, _player1Obj, _player2Obj,
           _initPlayer1ObjectList, _initPlayer2ObjectList, _player1AdditionSkillList, _player1AdditionSkillLevelList,
           _player2AdditionSkillList, _player2AdditionSkillLevelList, _listData, _listDataCount, _friendsBattleTimeList)
};
