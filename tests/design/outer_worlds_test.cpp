/*
 * Checks the tables of the other world and the multi world: how tiles tie worlds to cities and
 * guard posts, how lists that belong together are paired, and when a group resets. Each test loads
 * rows and reads them back through Tables() or TableOf. Lists that do not pair up are emptied in
 * some tables and refused in others, so the expected outcome depends on the table.
 */
#include <gtest/gtest.h>

#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/feature/other_world/design_other_world.h"
#include "support/rules/tables.h"

TEST(OtherWorld, TilesLinkWorldsToTheirCityAndGuardPosts) {
    LoadTable("DesignOtherWorld", "<Row id='2' name='70'/>");
    LoadTable("DesignGuardPost", "<Row id='4' rewardItemType='5'/><Row id='6' rewardItemType='5'/>");
    LoadTable("DesignOtherWorldTile", R"(
        <Row tileId="1" worldId="2" tileType="1" tileTypeValue="11"/><Row tileId="2" worldId="2" tileType="1" tileTypeValue="12"/>
        <Row tileId="3" worldId="2" tileType="2" tileTypeValue="4"/><Row tileId="4" worldId="2" tileType="2" tileTypeValue="6"/>)");
    // Comes after all three loads, since the city and the world names are put together from rows
    // of different tables.
    Tables().CalcGlobalData();
    // World 2 has two tiles of type 1, with the values 11 and 12; the later one sets the city.
    EXPECT_EQ(Tables().getOtherWorld(2)->_cityID, 12);
    // Posts 4 and 6 both give item 5 and both lie in world 2, so its name is listed once, not
    // twice.
    EXPECT_EQ(Tables().getGuardPostFromItemIdToWorldNameList(5), List<int>{70});
}

TEST(OtherWorld, AGuardPostsSeedListsThatDoNotPairUpAreEmptiedButMustStillReadAsIntegers) {
    LoadTable("DesignGuardPost", R"(<Row id="1" exploreFort="1,2" exploreFortSeed="50" exploreEssensProduction="3"
        exploreEssensProductionSeed="60,70"/><Row id="2" exploreFort="1,2" exploreFortSeed="50,70"
        exploreEssensProduction="3" exploreEssensProductionSeed="60"/>)");
    const auto unpaired = Tables().getGuardPost(1);
    // Two forts stand against one seed: both lists are emptied, not cut to the shorter length.
    EXPECT_TRUE(unpaired->_exploreFort.empty() && unpaired->_exploreFortSeed.empty());
    EXPECT_TRUE(unpaired->_exploreEssensProduction.empty() && unpaired->_exploreEssensProductionSeed.empty());
    const auto paired = Tables().getGuardPost(2);
    EXPECT_EQ(paired->_exploreFort, (List<int>{1, 2}));
    EXPECT_EQ(paired->_exploreFortSeed, (List<int>{50, 70}));
    EXPECT_EQ(paired->_exploreEssensProduction, List<int>{3});
    EXPECT_EQ(paired->_exploreEssensProductionSeed, List<int>{60});

    // The x stands past the part that could be paired, so the whole list must be read before the
    // lengths are compared.
    for (const char* lists : {"exploreFort='1,x' exploreFortSeed='50'", "exploreFort='1' exploreFortSeed='50,x'",
                              "exploreEssensProduction='3,x' exploreEssensProductionSeed='60'",
                              "exploreEssensProduction='3' exploreEssensProductionSeed='60,x'"})
        EXPECT_THROW(LoadTable("DesignGuardPost", Format("<Row id='1' {0}/>", lists)), Error) << lists;
}

TEST(OtherWorld, FortressesAreListedLatestFirstByItem) {
    // Here a seed list of the wrong length stops the load, where a guard post only empties its
    // lists.
    EXPECT_THROW(LoadTable("DesignFort", "<Row rewardItemType='5,6' rewardItemValue='1,2' rewardItemSeed='100'/>"),
                 Error);
    LoadTable("DesignFort",
              "<Row id='10' monster='1' bossRewardType='5' bossRewardValue='1'/><Row id='20' monster='1' "
              "bossRewardType='5,5' bossRewardValue='1,1'/>");
    EXPECT_EQ(Tables().getFortFromItemIdToFortList(5).Keys(), (List<int>{20, 10}));
    EXPECT_EQ(Tables().getFortFromMonsterIdToFortList(1).Keys(), (List<int>{10, 20}));
}

TEST(MultiWorld, ResetsOnTheNextListedWeekday) {
    LoadTable("DesignMultiWorldGroup",
              "<Row id='1' groupResetType='2' groupResetCondition='0,3' groupCharacterResetType='2'/>");
    const auto group = TableOf<DesignMultiWorldGroup>().GetData(1);
    const DateTime wednesday(2022, 3, 2, 10);
    SetServerTime(wednesday);
    // Weekdays count from Sunday as 0. Wednesday's reset at midnight has passed by 10:00, so the
    // next one is Sunday, 6 March.
    EXPECT_EQ(group->GetGroupResetTime(), DateTime(2022, 3, 6));
    EXPECT_EQ(group->GetLeftTime(wednesday), 2'147'483'647);
    EXPECT_FALSE(group->IsGroupReset(wednesday.Date()));
    // Eleven hours back is Tuesday 23:00, before the reset at Wednesday's midnight. Midnight
    // itself, in the check above, already counts as after it.
    EXPECT_TRUE(group->IsGroupReset(wednesday.AddHours(-11)));
    EXPECT_FALSE(group->IsCharacterReset(wednesday.AddYears(-1)));
}

TEST(MultiWorld, AStageHasOneValueForEachConditionOfEvenLists) {
    LoadTable("DesignMultiWorldStage",
              R"(<Row id="1" stageLevel="1" startCondition="0,7" startConditionValue="101,202"/>
        <Row id="2" stageLevel="2" startCondition="5,7" startConditionValue="101"/>
        <Row id="3" stageLevel="3" startCondition="5,9" startConditionValue="101,206"/>)");
    const auto& stages = TableOf<DesignMultiWorldStage>();
    // Condition 0 is skipped together with its value 101, so 202 stays with condition 7.
    EXPECT_EQ(stages.FindStageLevel(0, 1)->_startCondition.Values(), List<List<int>>{{202}});
    EXPECT_TRUE(stages.FindStageLevel(0, 2)->_startCondition.empty());
    EXPECT_EQ(stages.FindStageLevel(0, 3)->_startCondition.Values(), (List<List<int>>{{101}, {206}}));
    EXPECT_EQ(stages.FindStageLevel(0, 3)->_characterCount, 0) << "a missing party size is kept";

    EXPECT_THROW(LoadTable("DesignMultiWorldStage", "<Row id='1' startCondition='9' startConditionValue='206_2'/>"),
                 Error);

    // The monsters and rewards are lists of numbers that may be written with a fraction.
    LoadTable("DesignMultiWorldStage", R"(<Row id="1" monster="101.0,102" clearRewardType="5-,7.4"/>)");
    EXPECT_EQ(TableOf<DesignMultiWorldStage>().FindStageLevel(0, 0)->_monster, (List<int>{101, 102}));
    // A minus may follow the digits, so 5- reads as -5; 7.4 becomes 7.
    EXPECT_EQ(TableOf<DesignMultiWorldStage>().FindStageLevel(0, 0)->_clearRewardType, (List<int>{-5, 7}));
}
