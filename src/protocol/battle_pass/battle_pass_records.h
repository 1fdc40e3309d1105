/*
 * Carries a battle-pass season between client and server, as plain data without logic of its own.
 * Three state records hold the points, the missions and the rewards taken, tied together by
 * _groupId. One answer brings all three, and the later answers reuse the same records for the
 * parts that they bring back. Each RECORD line names the base and then repeats the fields, so a
 * new field has to be added in both places.
 */
#pragma once

#include "model/item.h"
#include "state/records/www_param.h"

/// The player's points in a battle-pass season.
struct BattlePassData : Record {
    int _groupId = 0;
    int _totalPoint = 0;
    int _bonusPoint = 0;  // Towards the repeatable reward past the last level.
    std::string _resetMissionTimeString;
    RECORD(Record, _groupId, _totalPoint, _bonusPoint, _resetMissionTimeString)
};

// Keyed by _groupId and _missionId together. _isReward stands apart from _val, so a mission can
// have its progress while its reward is still untaken.
struct BattlePassMissionData : Record {
    int _groupId = 0;
    int _missionId = 0;
    int _val = 0;
    bool _isReward = false;
    std::string _progressTimeString;
    RECORD(Record, _groupId, _missionId, _val, _isReward, _progressTimeString)
};

/// Which of a level's two rewards have been taken.
struct BattlePassReward : Record {
    int _groupId = 0;
    int _rewardLv = 0;
    bool _isNormalReward = false;
    bool _isPayedReward = false;
    RECORD(Record, _groupId, _rewardLv, _isNormalReward, _isPayedReward)
};

struct ProgressBattlePassMissionParamInput : WWWParamInput {
    List<Shared<BattlePassMissionData>> _missionDataList;
    RECORD(WWWParamInput, _missionDataList)
};
struct ProgressBattlePassMissionParamOutput : WWWParamOutput {
    List<Shared<BattlePassMissionData>> _missionDataList;
    RECORD(WWWParamOutput, _missionDataList)
};

struct GetBattlePassParamOutput : WWWParamOutput {
    BattlePassData _battlePassData;
    List<Shared<BattlePassMissionData>> _missionDataList;
    List<Shared<BattlePassReward>> _rewardList;
    RECORD(WWWParamOutput, _battlePassData, _missionDataList, _rewardList)
};

// Has no _rewardList, unlike GetBattlePassParamOutput, so code that handles both cannot expect
// reward rows here.
struct InitBattlePassParamOutput : WWWParamOutput {
    BattlePassData _battlePassData;
    List<Shared<BattlePassMissionData>> _missionDataList;
    RECORD(WWWParamOutput, _battlePassData, _missionDataList)
};

struct RewardBattlePassMissionParamInput : WWWParamInput {
    int _missionId = 0;
    RECORD(WWWParamInput, _missionId)
};
// Brings loose numbers and one mission row instead of a BattlePassData, so they have to be applied
// to the held records one by one.
struct RewardBattlePassMissionParamOutput : WWWParamOutput {
    int _point = 0;
    int _bonusPoint = 0;
    Shared<BattlePassMissionData> _missionData;
    RECORD(WWWParamOutput, _point, _bonusPoint, _missionData)
};

// One record serves every kind of claim. The paid reward of level 5 goes as _rewardLv 5,
// _isPayReward true and _payItemIdx set to the held item; for the normal one the flags stay false
// and _payItemIdx stays 0.
struct RewardBattlePassItemParamInput : WWWParamInput {
    int _rewardLv = 0;
    bool _isPayReward = false;
    std::int64_t _payItemIdx = 0;  // The held pass item, for the paid reward.
    bool _isBonusReward = false;   // The repeatable reward past the last level.
    RECORD(WWWParamInput, _rewardLv, _isPayReward, _payItemIdx, _isBonusReward)
};
struct RewardBattlePassItemParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;  // It comes by mail, so nothing here applies it.
    List<Shared<BattlePassReward>> _rewardList;
    int _bonusPoint = 0;
    RECORD(WWWParamOutput, _itemList, _rewardList, _bonusPoint)
};

struct ResetBattlePassMissionParamInput : WWWParamInput {
    bool _useCash = false;
    RECORD(WWWParamInput, _useCash)
};
// BattlePassData comes along with the missions and holds _resetMissionTimeString, so taking over
// the mission list alone would leave the held time text as it was.
struct ResetBattlePassMissionParamOutput : WWWParamOutput {
    List<Shared<BattlePassMissionData>> _missionDataList;
    BattlePassData _battlePassData;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _missionDataList, _battlePassData, _cash, _eventCash, _itemList)
};

struct AddBattlePassPointParamInput : WWWParamInput {
    // Wider than the int totals in BattlePassData, so adding it to them locally would narrow it;
    // take the totals from the answer's record.
    std::int64_t _count = 0;
    RECORD(WWWParamInput, _count)
};
struct AddBattlePassPointParamOutput : WWWParamOutput {
    BattlePassData _battlePassData;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _battlePassData, _itemList)
};
