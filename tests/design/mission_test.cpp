/*
 * Feeds a few XML rows at a time into design tables and checks what the lookups over them answer
 * for missions, battle pass, collections, period events, chat lines and banned words. Each test
 * loads its own rows with LoadTable and then reads through Tables(), TableOf or a group object.
 * Where dates matter, a test either sets the server time or passes the moment in as an argument.
 */
#include <gtest/gtest.h>

#include "design/core/collections/design_collection_group.h"
#include "design/core/events/design_period_event.h"
#include "design/core/messages/design_chat.h"
#include "design/core/missions/design_battle_pass.h"
#include "design/core/missions/design_battle_pass_mission_list.h"
#include "design/core/missions/design_mission.h"
#include "support/rules/tables.h"

TEST(Missions, OnlyDailyGroupsHaveSteps) {
    LoadTable("DesignMission", "<Row id='1' dailyMission='1'/><Row id='2' dailyMission='2'/>");
    LoadTable("DesignMissionList", R"(
        <Row id="1" groupId="1" stepGroup="3"/><Row id="2" groupId="1" stepGroup="2"/>
        <Row id="3" groupId="2" stepGroup="5" description="9" missionCondition="1" missionValue="4"/>
        <Row id="4" groupId="2" stepGroup="2" description="9" missionCondition="39" missionValue="4"/>)");
    Tables().CalcGlobalData();
    EXPECT_EQ(Tables().GetMissionGroup(1)->_lastStep, 3);
    // Rows 3 and 4 carry steps 5 and 2, yet both come back for step 1: outside a daily group the
    // step column has no effect.
    EXPECT_EQ(Tables().GetMissionGroup(2)->GetMissionListFromStep(1).Count(), 2);

    SetText(9, "Reach {0}");
    const CapturedLog log;
    EXPECT_EQ(Tables().GetMission(3)->GetDesc(), "Reach 4");
    // Condition 39 makes the value a ranking mode to look up. No mode 4 is loaded, so the
    // placeholder stays and one line is logged.
    EXPECT_EQ(Tables().GetMission(4)->GetDesc(), "Reach {0}");
    EXPECT_EQ(log.lines, List<std::string>{"No Data - getRankingMode - 4"});
}

TEST(BattlePass, PointsAreSpentLevelByLevel) {
    LoadTable("DesignBattlePass", R"(<Row id="1" groupId="1" rewardLevel="1" needPoint="100"/>
        <Row id="2" groupId="1" rewardLevel="2" needPoint="200"/><Row id="3" groupId="1" rewardLevel="3" needPoint="300"/>)");
    DesignBattlePass::BattlePassGroup pass;
    pass.Init(1);
    // The cost of each level is taken off in turn: 299 - 100 leaves 199, one short of the 200 for
    // level 2, and 650 - 100 - 200 - 300 leaves 50 at the last level.
    for (const auto& [total, level, left] : {std::array{0, 0, 0}, {299, 1, 199}, {650, 3, 50}}) {
        std::pair<int, int> reached;
        pass.GetLevel(total, reached.first, reached.second);
        EXPECT_EQ(reached, std::pair(level, left));
    }

    LoadTable("DesignBattlePassMissionList", "<Row id='1' groupId='1'/><Row id='2' groupId='1'/>");
    EXPECT_EQ(TableOf<DesignBattlePassMissionList>().GetDataGroupRandom(1, 5).Count(), 2);
}

TEST(Collections, AnEventTabCountsOnlyWithinItsDates) {
    LoadTable("DesignCollectionGroup",
              "<Row id='1' type='1'/><Row id='2' type='3' startDate='2021-06-01 00:00' endDate='2021-06-30 23:59'/>");
    LoadTable("DesignCollection", R"(<Row id="3" collectionGruopId="1" rewardType="500" rewardValue="1"/>
        <Row id="8" collectionGruopId="2" rewardType="500" rewardValue="1"/>
        <Row id="9" collectionGruopId="7" rewardType="500" rewardValue="1"/>)");
    const auto& groups = TableOf<DesignCollectionGroup>();
    SetServerTime(DateTime(2021, 6, 30, 23, 59));
    EXPECT_EQ(groups.GetCollectionsFromItemId(500).Keys(), (List<int>{3, 8}));
    EXPECT_EQ(groups.GetCollections().Count(), 1);
    // One minute past the end date. Nothing is reloaded, so the dates have to be compared when the
    // lookup is made.
    SetServerTime(DateTime(2021, 7, 1));
    EXPECT_EQ(groups.GetCollectionsFromItemId(500).Keys(), List<int>{3});
}

TEST(Collections, ListsThatDoNotPairUpGiveNothingButMustStillReadAsIntegers) {
    LoadTable("DesignCollectionGroup", "<Row id='1' type='1' rewardCondition='2,3' rewardPackageEvent='1'/>");
    LoadTable("DesignCollection", R"(<Row id="3" collectionGruopId="1" collectType="1,1" collectValue="4"
        collectGrade="1,1" collectLevel="1,1" collectEnchant="0,0" rewardType="500,501" rewardValue="1"/>)");
    EXPECT_TRUE(TableOf<DesignCollectionGroup>().Get(1)->_completeRewards.empty());
    EXPECT_TRUE(TableOf<DesignCollection>().Get(3)->_collects.empty());
    EXPECT_TRUE(TableOf<DesignCollection>().Get(3)->_rewards.empty());

    const std::string collects = "collectType='1,1' collectEnchant='0,0'";
    // Each row also has lists of unequal length. It must throw all the same, so the entries have
    // to be parsed before the lengths are compared and the lists dropped. The 256 is a number, but
    // one more than a byte holds.
    const std::pair<const char*, std::string> broken[] = {
        {"DesignCollection", "<Row id='1' " + collects + " collectValue='4,x' collectGrade='1' collectLevel='1,1'/>"},
        {"DesignCollection", "<Row id='1' " + collects + " collectValue='4' collectGrade='1,x' collectLevel='1,1'/>"},
        {"DesignCollection", "<Row id='1' " + collects + " collectValue='4,5' collectGrade='1' collectLevel='1,x'/>"},
        {"DesignCollection", "<Row id='1' collectType='1,1' collectValue='4' collectEnchant='0,256'/>"},
        {"DesignCollection", "<Row id='1' rewardType='500,x' rewardValue='1'/>"},
        {"DesignCollection", "<Row id='1' rewardType='500' rewardValue='1,x'/>"},
        {"DesignCollectionGroup", "<Row id='1' rewardCondition='2,x' rewardPackageEvent='1'/>"},
        {"DesignCollectionGroup", "<Row id='1' rewardCondition='2' rewardPackageEvent='1,x'/>"},
    };
    for (const auto& [table, rows] : broken) EXPECT_THROW(LoadTable(table, rows), Error) << rows;
}

TEST(PeriodEvents, EndWhereTheNextBegins) {
    LoadTable("DesignPeriodEvent", R"(
        <Row id="1" startDate="2021-05-01 00:00" endDate="2021-05-08 00:00" rewardApplyBattle="3,7" winRewardBattle="100"/>
        <Row id="2" startDate="2021-05-08 00:00" endDate="2021-05-09 00:00"/>)");
    // Midnight on 8 May is both the end of event 1 and the start of event 2. The end is exclusive,
    // so event 2 is the one found.
    EXPECT_EQ(Tables().GetPeriodEvent(DateTime(2021, 5, 8))->_id, 2);
    EXPECT_EQ(Tables().GetNextPeriodEventList(DateTime(2021, 5, 1)).Count(), 1);
    const auto event = Tables().GetPeriodEvent(DateTime(2021, 5, 1));
    EXPECT_EQ(event->GetWinRewardValue(3), 100);
    // Battle 7 has no value at its position, so it gives 0, while battle 3 keeps its 100.
    EXPECT_EQ(event->GetWinRewardValue(7), 0);
    EXPECT_TRUE(event->GetRewardList().empty());
}

TEST(ChatLines, AreChosenByTheirConditions) {
    LoadTable("DesignChat",
              "<Row id='1' detailType='3' condition='7'/><Row id='2' detailType='3' condition='7,10'/><Row id='3' "
              "detailType='3' condition='8'/>");
    EXPECT_EQ(Tables().GetDesignChatList(ChatDetailType::item_enchant, 7, 9).Count(), 1);
    // Every number in a row's condition must be among the arguments: 7,10 needs both, and the row
    // with 8 stays out.
    EXPECT_EQ(Tables().GetDesignChatList(ChatDetailType::item_enchant, 7, 10).Count(), 2);
}

TEST(WordFilter, ChecksPatternsButMasksPlainText) {
    LoadTable("DesignProhibitedWords", "<Row/><Row korean='('/><Row korean='바보'/><Row korean='r.t'/>");
    EXPECT_FALSE(Tables().CheckProhibitedWords("RAT"));
    // False above means a match. The pattern r.t fits RAT whatever the case, but crate passes
    // though it contains rat, since a pattern has to cover the whole text.
    EXPECT_TRUE(Tables().CheckProhibitedWords("crate"));
    // Here r.t is literal text, so rat stays. Stars are counted by character and not by byte: 바보
    // gives two.
    EXPECT_EQ(Tables().ChangeProhibitedWords("rat r.t 바보!"), "rat *** **!");
}
