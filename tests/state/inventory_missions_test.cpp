/*
 * Checks how held daily missions open step by step, turn counts into a progress share, are
 * reported in one batch and restart on a new day. The fixture loads one mission group with two
 * steps, and the tests store progress in the inventory before they read it back. Two of them also
 * feed a MissionProgress, which builds its entries on the records already held.
 */
#include <cmath>

#include "support/rules/account_fixture.h"

#include "design/core/missions/design_mission.h"
#include "state/mission_progress.h"

namespace {

class HeldMissionsTest : public AccountTest {
protected:
    using Condition = DesignMissionListData::Condition;

    HeldMissionsTest() {
        LoadTable("DesignMission",
                  "<row id='1' type='0' dailyMission='1' startDate='2020-01-01-00-00' endDate='2030-01-01-00-00'/>");
        LoadTable("DesignMissionList", R"(
            <row id='11' groupId='1' stepGroup='1' missionCondition='21' missionValue='10'/>
            <row id='12' groupId='1' stepGroup='1' missionCondition='25' missionValue='10'/>
            <row id='13' groupId='1' stepGroup='1' missionCondition='38' missionValue='1'/>
            <row id='21' groupId='1' stepGroup='2' missionCondition='140' missionValue='3'/>)");
        Tables().CalcGlobalData();
    }

    void Hold(int missionId, int value, bool isReward = false) {
        inventory.ChangeMissionProgress(missionId, value, 10, isReward, At(9), At(9));
    }
};

TEST_F(HeldMissionsTest, StepsOpenInTurnAndListReadyMissionsFirst) {
    Hold(11, 10, true);
    Hold(12, 5);
    Hold(12, 3);
    // Equals the mean of step 1, (1 + 0.5 + 0) / 3: mission 11 is full, 12 stands at 5 of 10
    // because the later, lower 3 does not replace it, and 13 has no record.
    EXPECT_FLOAT_EQ(inventory.GetMissionGroupProgress(1), 0.5f);
    EXPECT_EQ(inventory.GetMission(12)->_curValue, 5);
    EXPECT_EQ(inventory.GetMissionGroupLastStep(1), 1);
    const auto listed = inventory.GetMissionListFromStepSort(Tables().GetMissionGroup(1), 1);
    EXPECT_EQ(listed.Map([](const auto& mission) { return mission->_id; }), (List<int>{13, 12, 11}));

    // Step 2 opens once 12 reaches its target, although 13 still has no held record.
    Hold(12, 10);
    EXPECT_EQ(inventory.GetMissionGroupLastStep(1), 2);
    EXPECT_TRUE(inventory.CheckMissionGroupReward(1, 1));
    EXPECT_FALSE(inventory.CheckMissionGroupReward(1, 2));
}

TEST_F(HeldMissionsTest, ProgressIsTheShareOfTheTargetReached) {
    const struct {
        int cur, max;
        float progress;
    } cases[] = {{3, 12, 0.25f},
                 {12, 12, 1},
                 {15, 12, 1.25f},
                 {0, 0, std::numeric_limits<float>::quiet_NaN()},
                 {-1, 0, -std::numeric_limits<float>::infinity()},
                 {3, -4, -0.75f}};
    for (const auto& test : cases) {
        inventory.AddMission(Reply<List<GetMissionPramOutPutData>>(
            Format("[{{'_missionID':11,'_curValue':{0},'_maxValue':{1}}}]", test.cur, test.max)));
        // A plain division, also by a target of 0.
        const float progress = inventory.GetMissionProgress(11);
        // NaN equals nothing, itself included, so that case needs its own branch.
        if (std::isnan(test.progress))
            EXPECT_TRUE(std::isnan(progress)) << progress;
        else
            EXPECT_EQ(progress, test.progress) << test.cur << "/" << test.max;
    }
    EXPECT_EQ(inventory.GetMissionProgress(12), 0);
    EXPECT_EQ(inventory.GetMissionProgress(99), 0);
}

TEST_F(HeldMissionsTest, OneAnswerReportsEachMissionOnceFromItsHeldRecord) {
    Hold(11, 9);
    Hold(12, 9);
    MissionProgress progress;
    progress.Add_SendProgress(Condition::Get_Gold, std::numeric_limits<int>::max());
    progress.Add_SendProgress(Condition::Character_Upgrade, 7, true);
    progress.Add_SendProgress(Condition::Catch_Monster_Grade_4, 1);
    progress.Add_SendProgress(Condition::Catch_Monster_Grade_4, 1);
    progress.Req();
    // The held progress and the rise are summed in an int, and that sum wraps.
    constexpr int kWrapped = std::numeric_limits<int>::min() + 8;
    // 9 + 2147483647 wraps to the minimum + 8. Mission 12 stays at its held 9 because the 7 passed
    // with true is not added, and 13 is reported as 1 although its condition was added twice.
    EXPECT_EQ(reports.missionBatch.Map([](const auto& entry) { return entry._curValue; }), (List<int>{kWrapped, 9, 1}));
}

TEST_F(HeldMissionsTest, DailyMissionsStartAfreshAtMidnight) {
    Hold(11, 10, true);
    inventory.ResetRepeatMission();
    EXPECT_EQ(inventory.GetCompletedDailyMissionCount(), 1);

    SetNow(At(0).AddDays(1));
    MissionProgress progress;
    progress.Add_SendProgress(Condition::Get_Gold, 2);
    // 2 and not 12: the 10 stored the day before no longer counts, and the reward flag falls with
    // it.
    EXPECT_EQ(progress._missionList.At(11)._curValue, 2);
    EXPECT_FALSE(inventory.IsMissionReward(11));
}

}  // namespace
