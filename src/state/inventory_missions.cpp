/*
 * Tracks the progress and rewards of missions and mission groups, held in two maps keyed by id,
 * and works out what is complete, claimable or due for reset. The records hold only values and
 * times; goals, steps and group membership come from the design tables. IsMissionComplete and
 * IsMissionReward are the base on which group progress, the current step and the reward checks are
 * built. A mission with no record counts as neither complete nor rewarded, except that honor
 * missions are judged by the account's honor.
 */
#include "state/inventory.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/missions/design_mission.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/mission.h"

namespace {

bool IsHonorMission(const Shared<DesignMissionListData>& mission) {
    return mission && mission->_missionCondition == DesignMissionListData::Condition::Honor_LevelUp;
}

bool IsDailyGroup(const Shared<DesignMissionData>& group) {
    return group && group->_type == DesignMissionData::MissionType::Daily;
}

bool IsDailyMission(const Mission& held) {
    const auto mission = held.GetDesignMission();
    return mission && IsDailyGroup(Tables().GetMissionGroup(mission->_missionGroupID));
}

bool IsStepComplete(const Inventory& inventory, const DesignMissionData& group, int step) {
    const auto& missions = group.GetMissionListFromStep(step);
    // A step without missions counts as incomplete, so the search for the current step stops there
    // instead of passing over it.
    return !missions.empty() &&
           missions.All([&](const auto& mission) { return inventory.IsMissionComplete(mission->_id); });
}

Shared<Mission> NewMission(int missionId, bool isGroup) {
    const auto mission = MakeShared<Mission>();
    mission->_missionID = missionId;
    mission->_isGroup = isGroup;
    return mission;
}

}  // namespace

void Inventory::AddMission(const List<GetMissionPramOutPutData>& list) {
    // The list replaces everything held, since -1 empties both maps.
    RemoveMission(-1);
    for (const GetMissionPramOutPutData& data : list) {
        const auto mission = NewMission(data._missionID, data._isGroup);
        mission->_curValue = data._curValue;
        mission->_maxValue = data._maxValue;
        mission->_isReward = data._isReward;
        mission->_rewardTime = DateTime::FromEpochMilliseconds(data._rewardTime);
        // Groups have no progress time of their own and take over the reward time, as
        // MissionReward does too.
        mission->_progressTime =
            data._isGroup ? mission->_rewardTime : DateTime::FromEpochMilliseconds(data._progressTime);
        (data._isGroup ? _missionGroupList : _missionList).Add(data._missionID, mission);
    }
}

void Inventory::RemoveMission(int missionID) {
    if (missionID == -1) {
        _missionGroupList.Clear();
        _missionList.Clear();
    } else if (!_missionGroupList.Remove(missionID)) {
        _missionList.Remove(missionID);
    }
}

void Inventory::ChangeMissionProgress(int missionID, int curValue, int maxValue, bool isReward, double rewardTimeDouble,
                                      double progressTimeDouble) {
    ChangeMissionProgress(missionID, curValue, maxValue, isReward, DateTime::FromEpochMilliseconds(rewardTimeDouble),
                          DateTime::FromEpochMilliseconds(progressTimeDouble));
}

void Inventory::ChangeMissionProgress(int missionID, int curValue, int maxValue, bool isReward, DateTime rewardTime,
                                      DateTime progressTime) {
    // GetOrAdd hands back the place in the map, so filling an empty one here also stores the new
    // mission.
    Shared<Mission>& mission = _missionList.GetOrAdd(missionID);
    if (!mission) mission = NewMission(missionID, false);
    // Progress does not fall behind what is held, so a late, lower report is harmless: 5 held and
    // 3 reported stay 5. Only a smaller maximum lowers it, for instance to 4.
    mission->_curValue = std::min(std::max(mission->_curValue, curValue), maxValue);
    mission->_maxValue = maxValue;
    mission->_isReward = isReward;
    mission->_rewardTime = rewardTime;
    mission->_progressTime = progressTime;
}

Shared<Mission> Inventory::GetMission(int missionID, bool isGroup) const {
    return (isGroup ? _missionGroupList : _missionList).Get(missionID);
}

void Inventory::MissionReward(int missionID, bool isGroup, double rewardTime) {
    auto mission = GetMission(missionID, isGroup);
    if (!mission) {
        mission = NewMission(missionID, isGroup);
        // A reward can arrive for a mission that has no record. It is then created with full
        // progress, so that IsMissionComplete agrees with the reward.
        mission->_curValue = mission->_maxValue = isGroup ? 1 : mission->GetDesignMission()->_missionValue;
        (isGroup ? _missionGroupList : _missionList).Add(missionID, mission);
    }
    mission->_isReward = true;
    mission->_rewardTime = DateTime::FromEpochMilliseconds(rewardTime);
    if (isGroup) mission->_progressTime = mission->_rewardTime;
}

bool Inventory::IsMissionComplete(int missionID) const {
    if (const auto design = Tables().GetMission(missionID); IsHonorMission(design)) {
        // Honor missions compare the rank reached by the account's points with the rank the design
        // asks for, so the stored progress plays no part.
        return Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint)->_index >=
               Tables().GetDesignHonor(design->_missionValue)->_index;
    }
    const auto mission = GetMission(missionID);
    return mission && mission->_curValue >= mission->_maxValue;
}

bool Inventory::IsMissionReward(int missionID) const {
    const auto mission = GetMission(missionID);
    return mission && mission->_isReward;
}

bool Inventory::IsMissionRewardReady(int missionID) const {
    return !IsMissionReward(missionID) && IsMissionComplete(missionID);
}

float Inventory::GetMissionProgress(int missionID) const {
    const auto design = Tables().GetMission(missionID);
    if (!design) return 0;
    const auto mission = GetMission(missionID);
    // These cases know only done or not done. Others give a fraction, such as 3 of 12 as 0.25.
    if (!mission || IsHonorMission(design) || design->IsFixedValue()) return IsMissionComplete(missionID) ? 1 : 0;
    return static_cast<float>(mission->_curValue) / static_cast<float>(mission->_maxValue);
}

float Inventory::GetMissionGroupProgress(int missionGroupID) const {
    const auto group = Tables().GetMissionGroup(missionGroupID);
    if (!group) return 1;
    const int complete =
        group->_designMissionList.CountIf([&](const auto& mission) { return IsMissionComplete(mission->_id); });
    // Returning early on 0 also spares a group without missions from dividing by zero, so such a
    // group is never full.
    return complete == 0 ? 0 : static_cast<float>(complete) / static_cast<float>(group->_designMissionList.Count());
}

int Inventory::GetMissionGroupLastStep(int missionGroupID) const {
    const auto group = Tables().GetMissionGroup(missionGroupID);
    if (!group || !group->_isDailyMission) return 1;
    // Finds the first step that is not complete, up to the last one. With three steps and only the
    // first complete the answer is 2; with all complete it stays 3, because the last step is not
    // tested.
    int step = 1;
    while (step < group->_lastStep && IsStepComplete(*this, *group, step)) ++step;
    return std::min(step, group->_lastStep);
}

bool Inventory::CheckMissionGroupReward(int missionGroupID, int checkStep) const {
    const auto held = GetMission(missionGroupID, true);
    // The group's own reward is checked first and ignores checkStep.
    if (held && !held->_isReward && GetMissionGroupProgress(missionGroupID) >= 1) return true;
    const auto group = Tables().GetMissionGroup(missionGroupID);
    if (!group) return false;
    const int currentStep = GetMissionGroupLastStep(missionGroupID);
    return group->_designMissionList.Any([&](const auto& mission) {
        // Missions of steps not yet reached are left out even when they are complete. A group that
        // is not daily has 1 as its current step, so later steps do not count there. A checkStep
        // of -1 accepts each step reached.
        return mission->_step <= currentStep && (checkStep == -1 || checkStep == mission->_step) &&
               IsMissionRewardReady(mission->_id);
    });
}

bool Inventory::CheckAllMissionGroupReward(int missionGroupID) const {
    const auto group = Tables().GetMissionGroup(missionGroupID);
    const auto held = GetMission(missionGroupID, true);
    return group && held && held->_isReward &&
           !group->_designMissionList.Any([&](const auto& mission) { return !IsMissionReward(mission->_id); });
}

List<Shared<DesignMissionListData>> Inventory::GetMissionListFromStepSort(
    const Shared<DesignMissionData>& designMissionGroup, int step) const {
    List<Shared<DesignMissionListData>> missions = designMissionGroup->GetMissionListFromStep(step);
    // False sorts before true, so claimable missions come first as (false, false), unfinished ones
    // next as (false, true), and those already rewarded last.
    missions.SortBy([&](const auto& mission) {
        return std::pair(IsMissionReward(mission->_id), !IsMissionRewardReady(mission->_id));
    });
    return missions;
}

int Inventory::GetCompletedDailyMissionCount() const {
    return _missionList.CountIf([&](const auto& mission) {
        // The reward flag alone is not enough: the progress must also still meet the maximum.
        return mission->_isReward && IsDailyMission(*mission) && IsMissionComplete(mission->_missionID);
    });
}

void Inventory::ResetRepeatMission() {
    // The time is read once, so groups and their missions are judged against the same moment.
    const DateTime now = Util::GetCurrentTime();
    for (const auto& [id, group] : _missionGroupList) {
        if (IsDailyGroup(group->GetDesignMissionGroup())) group->ResetIfStale(now);
    }
    for (const auto& [id, mission] : _missionList) {
        if (IsDailyMission(*mission)) mission->ResetIfStale(now);
    }
}

// Reports completion for two groups, one as a whole and the other step by step, as in
// mission_complete_2_3 for its third step. Nothing here remembers a report, so another call while
// the condition holds sends it again.
void Inventory::MissionAnalytics(int missionID) const {
    constexpr int kGroupReportedWhole = 1;
    constexpr int kGroupReportedByStep = 2;
    const auto mission = Tables().GetMission(missionID);
    const auto group = mission ? Tables().GetMissionGroup(mission->_missionGroupID) : nullptr;
    if (!group) return;
    if (group->_id == kGroupReportedByStep && IsStepComplete(*this, *group, mission->_step))
        Hooks::Reports().LogFirstTimeExperience(Format("mission_complete_{0}_{1}", group->_id, mission->_step));
    if (group->_id == kGroupReportedWhole && GetMissionGroupProgress(group->_id) >= 1)
        Hooks::Reports().LogFirstTimeExperience(Format("mission_complete_{0}", group->_id));
}
