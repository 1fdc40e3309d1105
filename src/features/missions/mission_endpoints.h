#pragma once

#include "net/web/endpoint.h"
#include "protocol/missions/mission_records.h"

struct DesignCharacterJobData;

/// Reports one mission's progress, on the mission queue.
class WWWMissionProgress : public Endpoint<MissionProgressParamInput, MissionProgressParamOutput> {
public:
    using Condition = DesignMissionListData::Condition;

    /// Tells the missions and the battle pass that something countable has happened. `curValue` is an amount to add,
    /// or with `isFixValue` a level reached. A mission whose target exceeds a `checkConditionValue` does not count it.
    static void SendProgress(Condition missionCondition, int curValue = 1, bool isFixValue = false,
                             int checkConditionValue = 0);
    /// Reports heroes just received, given as their jobs by job grade.
    static void SendProgress_GetCharacter(const OrderedMap<int, List<Shared<DesignCharacterJobData>>>& jobGradeList);

    WWWMissionProgress() : Endpoint("content/mission/missionProgress/") {}
    bool Correction() override;
    bool isIndicator() const override { return false; }
    WebQueue GetQueue() const override { return WebQueue::mission; }

private:
    void OnSuccess() override;
};

/// Reports the progress that a `MissionProgress` has collected.
class WWWMissionProgressList : public Endpoint<MissionProgressListParamInput, MissionProgressListParamOutput> {
public:
    WWWMissionProgressList() : Endpoint("content/mission/missionProgressList/") {
        _webFormat._isCheckRequestSpanTime = false;
    }
    bool Correction() override;
    bool isIndicator() const override { return false; }

private:
    void OnSuccess() override;
};

class WWWGetMission : public Endpoint<WWWParamInput, GetMissionParamOutput> {
public:
    WWWGetMission() : Endpoint("content/mission/getMission/") {}

private:
    void OnSuccess() override;
};

/// Claims the reward of a mission or of a whole group.
class WWWMissionReward : public Endpoint<MissionRewardParamInput, MissionRewardParamOutput> {
public:
    static void Claim(int missionID, bool isGroup, Button* button);

    WWWMissionReward() : Endpoint("content/mission/missionReward/") {}
    void Req() override;

private:
    void OnSuccess() override;
    void RefreshMissionScreen() const;
    void UseFirstActiveItem() const;
};
