/*
 * Checks how the world and story tables choose what applies to an area: exploration weights,
 * finds, rumours and scenes. Small tables go in through LoadTable, and the item and monster
 * indexes are built by CalcGlobalData before they are asked. The last test walks the sample tables
 * instead, to show that they hold together as a whole.
 */
#include <gtest/gtest.h>

#include "design/feature/story/design_scenario.h"
#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_rumor.h"
#include "design/feature/world/design_world.h"
#include "support/rules/tables.h"

TEST(WorldTables, ChooseTheWeightByStabilityThenIntimacy) {
    LoadTable("DesignWorld", R"(<Row id="2" needIntimacyPoint1="100" needIntimacyPoint2="300" needIntimacyPoint3="600"
        needIntimacyPoint4="1000"/>)");
    // A threshold counts once it is reached: 99 is below the first and gives 0, 300 meets the
    // second and gives 2. Stability 3 gives 7 even without intimacy, and a detail search makes it
    // 10.
    for (const auto [intimacy, stability, detail, seedType] :
         {std::tuple{99, 0, false, 0}, {300, 0, false, 2}, {1000, 0, false, 4}, {0, 3, false, 7}, {0, 3, true, 10}})
        EXPECT_EQ(Tables().GetWorldRandomExploreSeedType(2, intimacy, stability, detail), seedType);
    EXPECT_EQ(Tables().GetWorldRandomExploreSeedType(3, 0, 3, true), 0);
}

TEST(WorldTables, KeepTheDetailSearchApartFromTheNormalOne) {
    LoadTable("DesignWorld", R"(<Row id="12" randomExploreType="2"/><Row id="3" randomExploreType="5"/>
        <Row id="7" randomExploreType="2"/>)");
    // Item 9 is in pool 2 for the normal search and in pool 5 for the detail search, so the flag
    // splits areas 7 and 12 from area 3. Item 8 has a weight but no isExplore, and is listed for
    // no area.
    LoadTable("DesignExploreItem", R"(<Row type="2" eventType="1" itemId="9" isExplore="1" seed3="40"/>
        <Row type="5" eventType="1" itemId="9" isExplore="101" seedSS="10" seedCamp="1"/>
        <Row type="2" eventType="2" itemId="8" seed3="40"/>)");
    LoadTable("DesignExploreMonster", "<Row type='2' eventType='3' monsterId='4' isExplore='11'/>");
    Tables().CalcGlobalData();
    EXPECT_EQ(Tables().GetExploreItemFromItemIdToWorldList(9).Keys(), (List<int>{3, 7, 12}));
    EXPECT_EQ(Tables().GetExploreItemFromItemIdToWorldList(9, false).Keys(), (List<int>{7, 12}));
    EXPECT_EQ(Tables().GetExploreItemFromItemIdToWorldList(9, true).Keys(), List<int>{3});
    EXPECT_TRUE(Tables().GetExploreItemFromItemIdToWorldList(8).empty());
    // Five finds come from a single matching row, so a row can be drawn repeatedly. Seed type 2
    // reads seed3; type 0 finds no weight here and gives an empty list.
    EXPECT_EQ(Tables().GetExploreItem(2, 1, 5, 2).Count(), 5);
    EXPECT_TRUE(Tables().GetExploreItem(2, 1, 5, 0).empty());
    EXPECT_EQ(Tables().GetExploreItemSameType(5, 1, false, eCampGrade::Camp).Count(), 1);
    EXPECT_TRUE(Tables().GetExploreItemSameType(5, 1, false, eCampGrade::CampBase).empty());
    EXPECT_TRUE(Tables().CheckMonsterFallenEvent(4));
}

TEST(WorldTables, ApplyRumoursByTerrainOrByArea) {
    LoadTable("DesignWorld", "<Row id='5' type='2'/>");
    // Area 5 has terrain 2. Condition 1 compares the terrain and condition 2 the area id, so
    // rumours 1 and 3 apply. Rumour 2 means area 2, rumour 4 has no condition, rumour 5 has
    // another type and 9 does not exist. The schedule's order is kept.
    LoadTable("DesignRumor", R"(<Row id="1" type="1" condition="1" conditiontarget="2"/>
        <Row id="2" type="1" condition="2" conditiontarget="2"/><Row id="3" type="1" condition="2" conditiontarget="5"/>
        <Row id="4" type="1" conditiontarget="2,5"/><Row id="5" type="6" condition="1" conditiontarget="2"/>)");
    LoadTable("DesignRumorSchedule", "<Row date='1' rumorId='3,9,2,1,4,5'/>");
    const auto rumors = Tables().getRumor(RumorType::monster, Tables().getRumorSchedule(1), Tables().GetWorld(5));
    EXPECT_EQ(rumors.Map([](auto& rumor) { return rumor->_idx; }), (List<int>{3, 1}));
}

TEST(StoryTables, IndexScenesByTriggerAndNoticeAGapInTheSteps) {
    LoadTable("DesignScenario", R"(<Row scenarioGroup="10" step="1" type="4" conditionID="1,5"/>
        <Row scenarioGroup="10" step="2" type="4" conditionID="1,5"/>
        <Row scenarioGroup="11" step="1" type="4" conditionID="5" worldNumber="2"/><Row scenarioGroup="11" step="3"/>)");
    // A scene is indexed by the last number of its condition: 1,5 is found under 5 and not under
    // 1. Its two steps still list group 10 once.
    EXPECT_EQ(Tables().getScenarioListFromWorldID(0, 5), List<int>{10});
    EXPECT_EQ(Tables().getScenarioListFromWorldID(1, 5), List<int>{11});
    EXPECT_TRUE(Tables().getScenarioListFromWorldID(0, 1).empty());
    EXPECT_EQ(Tables().getScenarioLastStep(10)->_step, 2);
    EXPECT_EQ(Tables().getScenarioLastStep(10)->_characterScale, 1.2f);
    CapturedLog log;
    // Group 11 has steps 1 and 3. The gap gives no scene at all, not step 3, and the log names the
    // missing step 2.
    EXPECT_FALSE(Tables().getScenarioLastStep(11));
    EXPECT_EQ(log.lines, List<std::string>{"No Data - getScenarioLastStep - 11 Step : 2"});
}

TEST(SampleWorld, LeadsFromTheHomeTownToEveryAreaAndHasFindsInEach) {
    LoadSampleTables();
    List<int> reached;
    for (const auto& [id, area] : Tables().GetWorld()) {
        if (id == DesignWorldData::kHomeId) continue;
        // Areas are tried in id order against those already reached, so an area that needs a later
        // one fails here.
        EXPECT_TRUE(Tables().IsExploreAble(id, reached)) << id;
        reached.Add(id);
        const int pool = area->_randomExploreType;
        for (int seedType = 0; seedType < DesignExploreBaseData::kDetailSearchSeed; ++seedType) {
            EXPECT_EQ(Tables().GetExploreItem(pool, 1, 1, seedType).Count(), 1) << id;
            EXPECT_TRUE(Tables().GetExploreMonster(pool, 1, seedType)) << id;
            EXPECT_TRUE(Tables().GetExploreDungeon(pool, 1, seedType)) << id;
        }
    }
    EXPECT_EQ(reached.Count(), 11);
}
