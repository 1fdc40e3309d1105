#include "features/dungeon/dungeon_rules.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "state/account_fixture.h"

namespace {

using DungeonRulesTest = AccountTest;

TEST_F(DungeonRulesTest, StatePercentRoundsAsTheServerAndSurvivesAnEmptySize) {
    struct Case {
        int demand, size, percent;
    };
    for (const Case& each : {Case{29, 20, 145}, {1, 3, 33}, {2, 3, 66}, {0, 20, 0}, {50, 0, 0}, {20, -5, 0}})
        EXPECT_EQ(Dungeon::StatePercent(each.demand, each.size), each.percent) << each.demand << "/" << each.size;
}

TEST_F(DungeonRulesTest, DemandAndBarScaleTruncateAsTheServerDoes) {
    struct Case {
        int value, penalty, demand;
    };
    // 7.5 + 0.005 keeps 7; 0.995 + 0.005 reaches 1; a product past 32 bits wraps to a negative count.
    for (const Case& each : {Case{10, 7500, 7}, {15, 10000, 15}, {199, 50, 1}, {0, 10000, 0}, {300000, 10000, -129496}})
        EXPECT_EQ(DungeonRules::Demand(each.value, each.penalty), each.demand) << each.value << " x " << each.penalty;
    EXPECT_EQ(DungeonRules::BarScale(7, 12), 15.0f);  // 15.6
    EXPECT_EQ(DungeonRules::BarScale(20, 12), 26.0f);
    EXPECT_EQ(DungeonRules::BarScale(0, 0), 0.0f);
}

TEST_F(DungeonRulesTest, APercentBeyondTheTableTakesTheClosestRow) {
    LoadTable("DesignDungeon",
              "<row id='1' style='45' size='20' techtreePosition='1'/><row id='2' size='0' techtreePosition='2'/>");
    LoadTable("DesignDungeonState",
              "<row id='1' minPercentage='10' maxPercentage='74'/><row id='2' minPercentage='75' maxPercentage='99'/>");
    inventory.setDungeonListData(
        Reply<List<GetDungeonPramOutPutData>>("[{'_idx':9,'_dungeonId':1},{'_idx':4,'_dungeonId':2}]"));
    EXPECT_EQ(inventory.GetDungeon(9)->GetDungeonState()->_index, 2);  // 225 %
    EXPECT_EQ(inventory.GetDungeon(4)->GetDungeonState()->_index, 1);  // no room: 0 %
}

TEST_F(DungeonRulesTest, TheRemodelWalkStopsAtAnUnmetHonourAndPassesOverShortItems) {
    // Gold (1) stands for the items.
    account.honorPoint = 100;
    account.set_gold(500);
    struct Case {
        std::string_view targets;
        bool canRemodel;
    };
    const Case cases[] = {
        {"<row id='2' techtreePosition='2' needHonor='1' needRemodelingItemType='1' needRemodelingItemValue='400'/>",
         true},
        {"<row id='2' techtreePosition='2' needHonor='2' needRemodelingItemType='1' needRemodelingItemValue='900'/>"
         "<row id='3' techtreePosition='3' needRemodelingItemType='1' needRemodelingItemValue='100'/>",
         true},
        // Grade 3 is not reached: the walk ends here though the next target is affordable.
        {"<row id='2' techtreePosition='2' needHonor='3' needRemodelingItemType='1' needRemodelingItemValue='1'/>"
         "<row id='3' techtreePosition='3' needRemodelingItemType='1' needRemodelingItemValue='100'/>",
         false},
        {"<row id='2' techtreePosition='2' needRemodelingItemType='1' needRemodelingItemValue='900'/>", false},
    };
    for (const Case& each : cases) {
        // A grade's points are where it ends: 100 points are grade 2.
        LoadTable("DesignHonor",
                  "<row id='1' point='100' maxDungeon='3' campSearchRange='0,0'/>"
                  "<row id='2' point='900' maxDungeon='3' campSearchRange='0,0'/>"
                  "<row id='3' point='5000' maxDungeon='3' campSearchRange='0,0'/>");
        LoadTable("DesignDungeon",
                  "<row id='1' techtreePosition='1' canRemodelingDungeonId='9,2,3'/>" + std::string(each.targets));
        Tables().CalcGlobalData();
        EXPECT_EQ(DungeonRules::CanRemodel(*Tables().GetDungeon(1)), each.canRemodel) << each.targets;
    }
}

}  // namespace
