#pragma once

#include "state/records/mission.h"

struct DesignCharacterJobData;
struct DesignMonsterData;

/// Collects the mission progress of one answer, to report all of it in a single request.
class MissionProgress {
public:
    using Condition = DesignMissionListData::Condition;

    /// The missions that are running now and count `condition`. Daily ones from another day are reset on the way.
    static List<Shared<DesignMissionListData>> FindRunning(Condition condition);
    /// The value to report for a mission after an event, or nothing when the event does not advance it.
    static std::optional<int> Propose(const DesignMissionListData& mission, const missionCorrectionData& event);
    /// The conditions that newly received heroes count for, each with its count.
    static List<std::pair<Condition, int>> CountHeroes(
        const OrderedMap<int, List<Shared<DesignCharacterJobData>>>& jobGradeList);

    void Add_SendProgress(Condition missionCondition, int curValue, bool isFixValue = false,
                          int checkConditionValue = 0);
    void SendProgress_CatchMonster(const Shared<DesignMonsterData>& checkDesignMonster);
    void SendProgress_CatchMonster_Failed(const Shared<DesignMonsterData>& checkDesignMonster);
    void SendProgress_GetCharacter(const OrderedMap<int, List<Shared<DesignCharacterJobData>>>& jobGradeList);
    void Req() const;

    OrderedMap<int, MissionProgressData> _missionList;

private:
    /// Reports one of four consecutive conditions; a `step` outside 0 to 3 reports nothing.
    void AddGraded(Condition first, int step, int count);
};
