/*
 * Defines the battle-pass data exchanged with the server and held by BattlePassManager. Every
 * field is also named in its struct's RECORD line, after the base type, so the two must be changed
 * together.
 */
#pragma once

#include "state/records/www_param.h"

/// The player's points in a battle-pass season.
struct BattlePassData : Record {
    int _groupId = 0;
    // The level is not stored; it is worked out from these points and the ladder of `_groupId`.
    int _totalPoint = 0;
    int _bonusPoint = 0;  // Towards the repeatable reward past the last level.
    std::string _resetMissionTimeString;
    RECORD(Record, _groupId, _totalPoint, _bonusPoint, _resetMissionTimeString)
};

struct BattlePassMissionData : Record {
    int _groupId = 0;
    int _missionId = 0;
    // Progress so far, not a gain; the mission is complete when it equals the design's target.
    int _val = 0;
    bool _isReward = false;
    std::string _progressTimeString;
    RECORD(Record, _groupId, _missionId, _val, _isReward, _progressTimeString)
};

/// Which of a level's two rewards have been taken.
struct BattlePassReward : Record {
    int _groupId = 0;
    // The key under which the manager holds the record, so there is one per level.
    int _rewardLv = 0;
    bool _isNormalReward = false;
    bool _isPayedReward = false;
    RECORD(Record, _groupId, _rewardLv, _isNormalReward, _isPayedReward)
};

struct ProgressBattlePassMissionParamInput : WWWParamInput {
    // Holds only the missions that advanced, each with its new value.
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
