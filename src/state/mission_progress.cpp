/*
 * Turns game events into mission progress. An event is matched with the running missions of its
 * condition, `Propose` works out the new value for each, and the result waits in `_missionList`
 * under the mission id until `Req` sends the whole list. The helpers for monsters and heroes
 * translate grades and jobs into conditions and then take that same path. Battle pass progress
 * does not wait, but is reported with each event.
 */
#include "state/mission_progress.h"

#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/missions/design_mission.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"

namespace {

// Grade 4 becomes step 0 and grade 7 step 3; `AddGraded` drops grades outside that range.
constexpr int kLowestCountedMonsterGrade = 4;

bool AreDailyMissionsOpen() {
    return Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint)->_index >=
           Tables().GameConfigInt("DAILY_MISSION_HONOR");
}

}  // namespace

List<Shared<DesignMissionListData>> MissionProgress::FindRunning(Condition condition) {
    const DateTime now = Util::GetCurrentTime();
    List<Shared<DesignMissionListData>> running;
    for (const auto& [groupId, group] : Tables().GetMissionGroupList()) {
        // Both ends of the period belong to it: a group still runs at exactly its start or end
        // time.
        if (now < group->_startTime || now > group->_endTime) continue;
        const bool isDaily = group->_type == DesignMissionData::MissionType::Daily;
        if (isDaily && !AreDailyMissionsOpen()) continue;
        for (const auto& [missionId, mission] : group->_designMissionList) {
            if (mission->_missionCondition != condition) continue;
            // The reset changes the held record itself, and has to come before `Propose` reads it,
            // or progress from another day would be added to today's.
            if (const auto held = Inventory::Instance().GetMission(missionId); held && isDaily) held->ResetIfStale(now);
            running.Add(mission);
        }
    }
    return running;
}

std::optional<int> MissionProgress::Propose(const DesignMissionListData& mission, const missionCorrectionData& event) {
    // A check value of 0 switches this test off. Otherwise the event must reach the mission's
    // value: a check value of 30 does nothing for a mission that asks for 50.
    if (event._checkConditionValue > 0 && event._checkConditionValue < mission._missionValue) return {};
    const auto held = Inventory::Instance().GetMission(mission._id);
    if (!held) return std::min(event._curValue, mission._missionValue);
    if (held->_isReward || held->_curValue >= held->_maxValue) return {};

    // A fixed value is a level reached, and others are amounts to add. With 3 held and an event of
    // 5, the fixed way gives 5 and the other 8, which a mission value of 7 then cuts to 7. A fixed
    // value below the held one never lowers it.
    const int reached =
        event._isFixValue ? std::max(held->_curValue, event._curValue) : held->_curValue + event._curValue;
    const int value = std::min(reached, mission._missionValue);
    // An unchanged rank is not worth a report, while other conditions may propose the value they
    // already have.
    if (mission._missionCondition == Condition::Ranking_RankUp && value == held->_curValue) return {};
    return value;
}

void MissionProgress::Add_SendProgress(Condition missionCondition, int curValue, bool isFixValue,
                                       int checkConditionValue) {
    MissionProgressData entry;
    entry._data._missionCondition = missionCondition;
    entry._data._curValue = curValue;
    entry._data._checkConditionValue = checkConditionValue;
    for (const auto& mission : FindRunning(missionCondition)) {
        // Set anew on each round, because the entry is shared by the whole loop and the line for a
        // pending mission may have changed the flag.
        entry._data._isFixValue = isFixValue;
        const std::optional<int> value = Propose(*mission, entry._data);
        if (!value) continue;
        // A mission already waiting keeps the flag of its earlier entry, although its value is
        // replaced below.
        if (const auto* pending = _missionList.Find(mission->_id)) entry._data._isFixValue = pending->_data._isFixValue;
        entry._missionID = mission->_id;
        // This is the mission's resulting value, whereas `_data._curValue` stays the raw amount of
        // the event.
        entry._curValue = *value;
        _missionList.Set(mission->_id, entry);
    }
    // Sent even if no running mission counts the condition.
    Hooks::Reports().SendBattlePassProgress(missionCondition, curValue, isFixValue, checkConditionValue);
}

void MissionProgress::AddGraded(Condition first, int step, int count) {
    if (step >= 0 && step < 4) Add_SendProgress(static_cast<Condition>(static_cast<int>(first) + step), count);
}

void MissionProgress::SendProgress_CatchMonster(const Shared<DesignMonsterData>& checkDesignMonster) {
    if (checkDesignMonster)
        AddGraded(Condition::Catch_Monster_Grade_4, checkDesignMonster->_grade - kLowestCountedMonsterGrade, 1);
}

void MissionProgress::SendProgress_CatchMonster_Failed(const Shared<DesignMonsterData>& checkDesignMonster) {
    if (checkDesignMonster)
        AddGraded(Condition::Catch_Failed_Monster_Grade_4, checkDesignMonster->_grade - kLowestCountedMonsterGrade, 1);
}

List<std::pair<MissionProgress::Condition, int>> MissionProgress::CountHeroes(
    const OrderedMap<int, List<Shared<DesignCharacterJobData>>>& jobGradeList) {
    // Four job grades for any job, and then four for each of the three job types.
    constexpr int kJobGrades = 4, kJobTypes = 3;
    List<std::pair<Condition, int>> counts;
    for (const auto& [jobGrade, jobs] : jobGradeList) {
        // A grade outside 1 to 4 would land on the conditions of a neighbouring job type.
        if (jobGrade < 1 || jobGrade > kJobGrades) continue;
        for (int type = 0; type <= kJobTypes; ++type) {
            const int count = jobs.CountIf([&](const auto& job) { return type == 0 || job->_type == type; });
            // Relies on the sixteen conditions standing in a row in the enum, by type and then by
            // grade. Type 2 with grade 3 lies 2 * 4 + 3 - 1 = 10 places after the first. Type 0
            // takes in any job, so a hero's job can count for two conditions.
            const int condition = ToInt(Condition::Get_Character_jobGrade_1) + type * kJobGrades + jobGrade - 1;
            if (count > 0) counts.Add({static_cast<Condition>(condition), count});
        }
    }
    return counts;
}

void MissionProgress::SendProgress_GetCharacter(
    const OrderedMap<int, List<Shared<DesignCharacterJobData>>>& jobGradeList) {
    for (const auto& [condition, count] : CountHeroes(jobGradeList)) Add_SendProgress(condition, count);
}

// Sends nothing for an empty list, and leaves the collected entries in place afterwards.
void MissionProgress::Req() const {
    if (!_missionList.empty()) Hooks::Reports().SendMissionProgressList(_missionList.Values());
}
