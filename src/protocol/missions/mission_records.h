/*
 * Carries mission progress, the mission list and reward claims. Progress travels either for one
 * mission, with a correction block, or as a list of `MissionProgressData` that has the same shape
 * in both directions. The claim's answer repeats `_isGroup` and `_missionID`, so it can be applied
 * without looking back at the request.
 */
#pragma once

#include "model/item.h"
#include "state/records/mission.h"
#include "state/records/www_param.h"

struct MissionProgressParamInput : WWWParamInput {
    missionCorrectionData _data;
    int _missionID = 0;
    int _curValue = 0;
    RECORD(WWWParamInput, _data, _missionID, _curValue)
};
struct MissionProgressParamOutput : WWWParamOutput {
    int _missionID = 0;
    int _curValue = 0;
    int _maxValue = 0;
    bool _isReward = false;
    /* Both times are plain doubles that start at 0, so a zero may simply mean that the field was
       not filled. */
    double _rewardTime = 0;
    double _progressTime = 0;
    RECORD(WWWParamOutput, _missionID, _curValue, _maxValue, _isReward, _rewardTime, _progressTime)
};

struct MissionProgressListParamInput : WWWParamInput {
    List<MissionProgressData> _dataList;
    RECORD(WWWParamInput, _dataList)
};
struct MissionProgressListParamOutput : WWWParamOutput {
    List<MissionProgressData> _dataList;
    RECORD(WWWParamOutput, _dataList)
};

struct GetMissionParamOutput : WWWParamOutput {
    List<GetMissionPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct MissionRewardParamInput : WWWParamInput {
    bool _isGroup = false;
    int _missionID = 0;
    /* The year and the day of the year belong together: day 32 comes round each year, and only
       `_rewardYear` tells one from the next. */
    int _rewardYear = 0;
    int _rewardDayOfYear = 0;
    int _completedDailyMissionCount = 0;
    RECORD(WWWParamInput, _isGroup, _missionID, _rewardYear, _rewardDayOfYear, _completedDailyMissionCount)
};
struct MissionRewardParamOutput : WWWParamOutput {
    bool _isGroup = false;
    int _missionID = 0;
    double _rewardTime = 0;
    bool _isStorageReward = false;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _isGroup, _missionID, _rewardTime, _isStorageReward, _itemList)
};
