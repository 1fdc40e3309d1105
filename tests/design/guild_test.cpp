/*
 * Checks guild bosses, raids and unions, mainly the arithmetic that turns table columns into
 * health, damage, points and rewards. Rates are written in ten-thousandths or as plain factors,
 * and the inputs are picked so that a result shows which of them took part. List columns that
 * belong together have to agree in length, otherwise their entries are dropped. The clock and the
 * game settings are shared state, so a test sets them before it asks.
 */
#include <gtest/gtest.h>

#include "design/core/monsters/design_monster.h"
#include "design/feature/guild/design_guild_boss_reward.h"
#include "design/feature/guild/design_guild_boss_schedule.h"
#include "design/feature/guild/design_raid.h"
#include "design/feature/guild/design_union_level.h"
#include "support/rules/tables.h"

TEST(GuildBoss, GrowsWithItsLevelAndWeakensWithRage) {
    const auto boss = MakeShared<DesignMonsterData>();
    boss->_hp = 10'000;
    boss->_attack = boss->_attack_m = 1000;
    // The monster is put into the table by hand under 7, the id that bossID names in the schedule
    // below.
    TableOf<DesignMonster>()._dicDesignMonster.Add(7, boss);
    LoadTable("DesignGuildBossSchedule", R"(<Row id="1" bossID="7" bossHpBalance="10500" rageEffectDivision="1,5,10"
        rageEffectValue="0,20,40" bossLevelBalance="20000" damageBalance="5000" battlePointBalance="10000"/>)");
    EXPECT_EQ(Tables().GetGuildBossHp(1, 3), 25'703);
    // Growth stops at the largest 32-bit integer instead of wrapping to a negative number.
    EXPECT_EQ(Tables().GetGuildBossHp(1, 40), 2'147'483'647);
    // Rage 12 has passed the step at 10 and takes 40 percent off, 1000 * 0.6 = 600. Rage 7 is at
    // the step of 5, whose 20 percent lowers attack_m to 800 and leaves attack at 1000.
    EXPECT_EQ(Tables().GetGuildBossAtt(1, 1, 12), 600);
    EXPECT_EQ(Tables().GetGuildBossAtt(1, 1, 7), 1000);
    EXPECT_EQ(Tables().GetGuildBossAttm(1, 1, 7), 800);
    // An unknown schedule gives a health of 0 and no error.
    EXPECT_EQ(Tables().GetGuildBossHp(2, 1), 0);
    EXPECT_EQ(Tables().GetGuildNewBossAttackPoint(1, 3, 10'000), 400);
    EXPECT_THROW(Tables().GetGuildNewBossAttackPoint(1, 9, 10'000), Error);
}

TEST(GuildBoss, CountsTheRageStepsOnlyOfListsThatAgree) {
    LoadTable("DesignGuildBossSchedule", R"(<Row id="1" minSummonRage="10" rageEffectDivision="10,20,30"
        rageEffectValue="5,10,15"/><Row id="2" rageEffectDivision="10,10" rageEffectValue="5,7"/>
        <Row id="3" minSummonRage="10" rageEffectDivision="10,20,30" rageEffectValue="5,10"/>)");
    const auto steps = Tables().GetGuildBossSchedule(1);
    // The index is the number of divisions reached, so 29 gives 2 and 30 gives 3. A rage equal to
    // minSummonRage still counts as 0, although the first division is 10 as well.
    const std::pair<int, int> cases[] = {{10, 0}, {15, 1}, {29, 2}, {30, 3}, {99, 3}};
    for (const auto& [rage, step] : cases) EXPECT_EQ(steps->FindRageIndex(rage), step) << rage;
    EXPECT_EQ(steps->_rageEffectDivisionMax, 30);

    const auto repeated = Tables().GetGuildBossSchedule(2);
    EXPECT_EQ(repeated->_rageEffects.Keys(), List<int>{10});
    // A repeated division keeps its last value, 7.
    EXPECT_EQ(repeated->_rageEffects.At(10), 7);
    const auto unpaired = Tables().GetGuildBossSchedule(3);
    // Three divisions with two values leave no steps at all, so the index and the maximum are 0
    // even at rage 30.
    EXPECT_TRUE(unpaired->_rageEffects.empty());
    EXPECT_EQ(unpaired->FindRageIndex(30), 0);
    EXPECT_EQ(unpaired->_rageEffectDivisionMax, 0);
}

TEST(GuildBoss, DrawsOnlyFromPoolsWhoseListsAgree) {
    LoadTable("DesignGuildBossSchedule",
              "<Row id='1' bossID='7' guildBossRewardId='1' scheduleFinish='1'/><Row id='2' bossID='8' "
              "guildBossRewardId='1'/>");
    LoadTable("DesignGuildBossReward", R"(<Row id="1" guildRewardType="5,6" guildRewardValue="1,2" guildRewardSeed="1,1"
        guildRewardNeedPoint="0" rank2RewardType="9" rank2RewardValue="1" rank2RewardSeed="1" rank2RewardNeedPoint="0"/>)");
    // The main pool has two types but one needed point, so it yields nothing. The rank 2 pool has
    // one entry in each of its columns and can be drawn from.
    EXPECT_TRUE(Tables().getGuildBossReward(2, 1, 5, 0).empty());
    EXPECT_TRUE(Tables().getGuildBossReward(2, 4, 5, 4).empty());
    // A request for 20'000 is cut to 10'000 draws.
    EXPECT_EQ(Tables().getGuildBossReward(2, 4, 20'000, 2).Count(), 10'000);
    // Both schedules use the same reward row, but the first is finished, so boss 7 is left out.
    EXPECT_EQ(Tables().getCurrentGuildBossRewardFromItemIdToBossId(9), List<int>{8});
    // Looking onward from 0 passes over the finished schedule 1. After 2 nothing follows, and the
    // result is empty.
    EXPECT_TRUE(Tables().GetGuildBossScheduleNext(0) == Tables().GetGuildBossSchedule(2));
    EXPECT_FALSE(Tables().GetGuildBossScheduleNext(2));
}

TEST(GuildBoss, EventRewardsWaitEightMinutesAndLastAWeek) {
    LoadTable("DesignGuildBossEvent", "<Row id='1' startDate='2021-5-1-10-0' endDate='2021-5-3-10-0'/>");
    // The event ends at 10:00 on 3 May. Rewards open at 10:08 and close a week after the end, not
    // a week after the opening, with the closing minute still included.
    const std::pair<DateTime, bool> cases[] = {{{2021, 5, 3, 10, 7}, false},
                                               {{2021, 5, 3, 10, 8}, true},
                                               {{2021, 5, 10, 10}, true},
                                               {{2021, 5, 10, 10, 1}, false}};
    for (const auto& [now, isOpen] : cases) {
        SetServerTime(now);
        EXPECT_EQ(Tables().GetGuildBossEventReward(0) != nullptr, isOpen) << now.ToString();
    }
}

TEST(Raid, ScoresHitsAndRewardsRanks) {
    SetGameConfig("raidBossPointRate", "0.5");
    SetGameConfig("raidBossLastHitBonusRate", "1.5");
    LoadTable("DesignRaid", "<Row id='1' rankPointRate='2'/>");
    // The factors multiply: 1000 * 0.5 * 2 = 1000, and the last hit makes it 1500. A hit without
    // damage still scores 1.
    EXPECT_EQ(Tables().GetDesignRaid(1)->GetBattlePoint(1000, true), 1500);
    EXPECT_EQ(Tables().GetDesignRaid(1)->GetBattlePoint(0, false), 1);

    LoadTable("DesignRaidReward",
              "<Row id='1' Type='1' rank_min='1' rank_max='4'/><Row id='2' Type='2' rank_min='1'/>");
    // Rank 5 is outside 1 to 4, and the Type 2 row is not considered without the flag. With the
    // flag both rows fit rank 4, as a missing rank_max sets no upper limit.
    EXPECT_EQ(Tables().GetDesignRaidReward(false, 5).Count(), 0);
    EXPECT_EQ(Tables().GetDesignRaidReward(true, 4).Count(), 2);
}

TEST(Union, TheFirstLevelNamesTheBonus) {
    LoadTable("DesignUnionLevel",
              "<Row id='7' level='1' formatType='1'/><Row id='7' level='2' formatType='2' functionValue='11000'/>");
    // The rows of one union id form one entry. The format comes from its first row, so the 2 of
    // the second is ignored, while each level keeps its own value in _InvestList.
    EXPECT_EQ(Tables().GetDesignUnionLevel(7)->_formatType, 1);
    EXPECT_EQ(Tables().GetDesignUnionLevel(7)->_InvestList.At(2)->_functionValue, 11000);
}
