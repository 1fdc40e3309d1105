/*
 * Turns a finished battle into the fields of the answer. The facts common to both sides come
 * first, then each side's player and start row, then the records, and last the result of one side.
 * That last step compares `_userId` with `_player1`, so it has to come after the player fields are
 * filled.
 */
#include "state/records/battle_simulation.h"

void BattleSimulationParamOutput::setResponseData(Battle& battle, bool IsClearBattleHistory) {
    _battleType = battle._battleType;
    _order = battle._order;
    _time = battle._time;
    _timeFromServer = battle._time.ToFloat();
    _startFightRandomSeed = battle._startFightRandomSeed;
    _battleVersion = battle._version;
    _battleDamageMeter = battle._battleDamageMeter;

    _player1Obj = battle._player1;
    _player1 = _player1Obj->_userId;
    _player1TitleId = _player1Obj->_titleId;
    _player1Name = _player1Obj->_name;
    _player1TotalMaxHp = _player1Obj->_totalMaxHp;
    _player1AdditionSkillList = _player1Obj->_additionSkillList;
    _player1AdditionSkillLevelList = _player1Obj->_additionSkillLevelList;
    _initPlayer1ObjectList = battle._initPlayer1ObjectList;

    _player2Obj = battle._player2;
    _player2 = _player2Obj->_userId;
    _player2TitleId = _player2Obj->_titleId;
    _player2Name = _player2Obj->_name;
    _player2TotalMaxHp = _player2Obj->_totalMaxHp;
    _player2AdditionSkillList = _player2Obj->_additionSkillList;
    _player2AdditionSkillLevelList = _player2Obj->_additionSkillLevelList;
    _initPlayer2ObjectList = battle._initPlayer2ObjectList;

    // Counted before the clear: a battle with 120 records still reports 120 although its list is
    // then emptied.
    _listDataCount = battle._listData.Count();
    if (IsClearBattleHistory) battle._listData.clear();
    _listData = battle._listData;

    // Every `_userId` that is not player 1's falls to player 2, so there is no third case for an
    // outsider.
    const BattlePlayer& own = _userId == _player1 ? *_player1Obj : *_player2Obj;
    _win = own._win;
    _maxHonorPoint = own._maxHonorPoint;
    _curHonorPoint = own._curHonorPoint;
    _curindustryPoint = own._curIndustryPoint;
    _maxindustryPoint = own._maxIndustryPoint;
    _battleReward = own._battleReward;
}
