#pragma once

#include "design/core/missions/design_mission_list.h"
#include "platform/runtime/runtime.h"

struct DesignMissionData;

/// The progress of a mission or of a mission group.
struct Mission {
    Shared<DesignMissionData> GetDesignMissionGroup() const;
    Shared<DesignMissionListData> GetDesignMission() const;
    /// Starts a daily mission afresh when its progress dates from another day.
    void ResetIfStale(DateTime now);

    bool _isGroup = false;
    int _missionID = 0;
    int _curValue = 0;
    int _maxValue = 0;
    bool _isReward = false;
    DateTime _rewardTime;
    DateTime _progressTime;
};

/// A mission as the server reports it; the times are milliseconds since 1970.
struct GetMissionPramOutPutData : Record {
    bool _isGroup = false;
    int _missionID = 0;
    int _curValue = 0;
    int _maxValue = 0;
    bool _isReward = false;
    double _rewardTime = 0;
    double _progressTime = 0;
    RECORD(Record, _isGroup, _missionID, _curValue, _maxValue, _isReward, _rewardTime, _progressTime)
};

/// A progress event as a feature reported it.
struct missionCorrectionData : Record {
    DesignMissionListData::Condition _missionCondition{};
    int _curValue = 0;
    bool _isFixValue = false;
    int _checkConditionValue = 0;
    RECORD(Record, _missionCondition, _curValue, _isFixValue, _checkConditionValue)
};

/// One mission's entry in a progress request or in its answer.
struct MissionProgressData : Record {
    missionCorrectionData _data;
    int _missionID = 0;
    int _curValue = 0;
    int _maxValue = 0;
    bool _isReward = false;
    double _rewardTime = 0;
    double _progressTime = 0;
    RECORD(Record, _data, _missionID, _curValue, _maxValue, _isReward, _rewardTime, _progressTime)
};
