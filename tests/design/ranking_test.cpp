/*
 * Checks how ranking points turn into ranks, rank drops, season resets and rewards. The point
 * tests share the three rows of LoadThreeRanks; the reward test loads its own and compares lookups
 * by place with lookups by item.
 */
#include <gtest/gtest.h>

#include "design/core/ranking/design_ranking_mode.h"
#include "design/core/ranking/design_ranking_reward.h"
#include "support/rules/tables.h"

namespace {

void LoadThreeRanks() {
    LoadTable("DesignRankingMode", R"(
        <Row rank="1" rankAccumulatePoint="900" rankResetPoint="500" rankNoPlayerResetPoint="500"/>
        <Row rank="2" rankAccumulatePoint="1100" rankResetPoint="1100" rankNoPlayerResetPoint="1050"/>
        <Row rank="3" rankAccumulatePoint="1300" rankResetPoint="1300" rankNoPlayerResetPoint="1200" rankNoPlayGameCount="5"/>)");
}

}  // namespace

TEST(Ranking, TheSecondLossOnTheFloorDropsARank) {
    LoadThreeRanks();
    EXPECT_EQ(Tables().getRankByPoint(0)->_rank, 1);
    int change = -30;
    std::uint8_t losses = 0;
    EXPECT_FALSE(Tables().checkDegrade(1110, change, losses));
    // 1110 - 30 would fall below the 1100 of rank 2, so the loss is cut to 10.
    EXPECT_EQ(change, -10);
    EXPECT_FALSE(Tables().checkDegrade(1100, change, losses));
    EXPECT_EQ(change, 0);
    // Points are the same as in the call before, so the count carried in losses is what brings the
    // drop, which then sets it back to 0.
    EXPECT_TRUE(Tables().checkDegrade(1100, change, losses));
    EXPECT_EQ(losses, 0);
}

TEST(Ranking, EachMissedSeasonResetsOnceMore) {
    LoadThreeRanks();
    EXPECT_EQ(Tables().getRankResetPoint(1400, 5, 3, 4), 1300);
    // Four games are fewer than the five rank 3 asks for, so its lower no-player point applies.
    EXPECT_EQ(Tables().getRankResetPoint(1400, 4, 3, 4), 1200);
    // Three seasons apart give three resets: 1400 to 1300, then 1200, which is rank 2 and goes to
    // 1050. A fourth gives 1000, not the 500 of rank 1.
    EXPECT_EQ(Tables().getRankResetPoint(1400, 5, 3, 6), 1050);
    EXPECT_EQ(Tables().getRankResetPoint(1400, 5, 3, 7), 1000);
}

TEST(Ranking, RewardsGoByPlaceAndThenByPercentage) {
    LoadTable("DesignRankingReward", R"(
        <Row id="1" type="2" rewardType="1" rewardCondition="10" rewardItem="7" rewardValue="1"/>
        <Row id="2" type="2" rewardType="2" rewardCondition="3" rewardItem="7" rewardValue="1"/>
        <Row id="3" type="2" rewardType="2" rewardCondition="100" rewardItem="7,,7" rewardValue="1,2"/>)");
    // 30 of 1000 is exactly 3 percent and 31 is over it. Rank 0 or a total of 0 falls to the last
    // reward.
    const std::array<int, 3> cases[] = {{10, 1000, 1}, {30, 1000, 2}, {31, 1000, 3}, {0, 1000, 3}, {30, 0, 3}};
    for (const auto& [rank, total, reward] : cases)
        EXPECT_EQ(Tables().getWeeklyRankReward(rank, total)->_index, reward) << rank;
    EXPECT_EQ(TableOf<DesignRankingReward>()._dicDesignRankingRewardFromItemIdToRankingRewardList.At(7).Keys(),
              (List<int>{3, 2, 1}));
    EXPECT_EQ(Tables().getRankRewardFromItemIdToRankingRewardList(7).Keys(), (List<int>{1, 2, 3}));
}
