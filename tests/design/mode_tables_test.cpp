/*
 * Checks the lookups of the game-mode tables: dimension tower, library, cube, corridor and
 * fragment world. Apart from the season buff test, which fills its objects by hand, the tests load
 * XML rows and then query them. The main concerns are date windows judged by the current time,
 * lists within a row that have to fit together, and values that survive a reload. Where time
 * matters, the rows go in first and the clock is set afterwards.
 */
#include <gtest/gtest.h>

#include "design/feature/modes/design_corridor.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_buff_schedule.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/feature/modes/design_fragment.h"
#include "platform/runtime/clock.h"
#include "support/rules/tables.h"

TEST(DimensionTower, FollowsAScheduledPeriodOnlyWhileItLasts) {
    LoadTable("DesignDimensionEvent",
              "<Row id='7' eventType='3' startDate='2020-01-01 00:00' endDate='2020-02-01 00:00'/>");
    // The schedule row names event 7 in contentsId, and its window in 2024 takes the place of the
    // event's own dates in 2020.
    LoadTable("DesignScheduleDimension",
              "<Row id='1' contentsId='7' startDate='2024-03-01 10:00' endDate='2024-03-08 10:00'/>");
    LoadTable("DesignDimension", "<Row id='1' type='7' level='300' stage='1' firstRewardType='5001'/>");
    // Level 300 is asked for as 44, which is 300 - 256, all that one byte can hold of it. The
    // row's stage 1 is asked for as 0.
    EXPECT_EQ(Tables().GetDimension(7, 44, 0)->_id, 1);

    // The item sources count both ends of the window; the list of open towers counts neither.
    for (const auto [now, sources, open] : {std::tuple{"2024-03-01 09:59", 0, 0},
                                            {"2024-03-01 10:00", 1, 0},
                                            {"2024-03-02 00:00", 1, 1},
                                            {"2024-03-08 10:00", 1, 0},
                                            {"2024-03-08 10:01", 0, 0}}) {
        SetServerTime(DateTime::Parse(now));
        EXPECT_EQ(Tables().getDimensionFromItemIdToDimensionList(5001).Count(), sources) << now;
        EXPECT_EQ(Tables().GetDimensionEventList().Count(), open) << now;
    }
}

/// A clock that moves on a minute each time it is read.
class HurriedClock : public ManualClock {
public:
    using ManualClock::ManualClock;
    DateTime UtcNow() const override {
        const DateTime now = ManualClock::UtcNow();
        // The method is const but the time has to move, hence the cast. The value read before the
        // step is returned, so the first caller gets the start time.
        const_cast<HurriedClock*>(this)->Set(now.AddMinutes(1));
        return now;
    }
};

TEST(ModeLookups, AListOfOpenEventsReadsTheClockOnce) {
    LoadTable("DesignLibrary", R"(
        <Row id='1' startDate='2024-03-01 00:00' endDate='2024-03-01 10:01'/>
        <Row id='2' startDate='2024-03-01 00:00' endDate='2024-03-01 10:01'/>)");
    // Installed after the load, so that reads during loading cannot move it. A separate read for
    // each row would put a minute between two rows with the same window and could find the second
    // one closed.
    ProvideService<Clock, HurriedClock>(DateTime::Parse("2024-03-01 01:00"));
    EXPECT_EQ(Tables().GetLibraryList().Count(), 2);
}

TEST(DimensionTower, GrantsTheAdvantageOfTheNextFailureCount) {
    EXPECT_EQ(Tables().GetDimensionAdvantageSkill(1), 0);
    LoadTable("DesignDimensionAdvantage", "<Row id='1' skill='10'/><Row id='3' skill='30'/><Row id='5' skill='50'/>");
    // The row wanted is failures + 1: 0 finds row 1 and 2 finds row 3. For 5 the wanted 6 is past
    // the end, so the last row's skill holds from there on.
    for (const auto [failures, skill] : {std::pair{0, 10}, {2, 30}, {5, 50}, {9, 50}})
        EXPECT_EQ(Tables().GetDimensionAdvantageSkill(failures), skill);
}

TEST(DimensionTower, ASeasonBuffComesFromTheFirstFiveGroupsOfItsList) {
    DesignDimensionSeasonData season;
    season._eventBuffId = {11, 12, 13, 14, 15, 16};
    const auto period = MakeShared<DesignDimensionBuffScheduleData>();
    // A sixth entry of the list belongs to no group.
    for (const auto [group, buff] : {std::pair{0, 0}, {1, 11}, {5, 15}, {6, 0}, {7, 0}}) {
        period->_buffGroup = group;
        EXPECT_EQ(season.GetEventBuffId(period), buff) << group;
    }
    season._eventBuffId = {21, 22, 23};
    period->_buffGroup = 4;
    // Groups count from 1, so group 4 needs a fourth entry; with three entries the answer is 0.
    EXPECT_EQ(season.GetEventBuffId(period), 0);
    EXPECT_EQ(season.GetEventBuffId(nullptr), 0);
}

TEST(Cube, ListsItemSourcesNewestFirstAndDrawsByWeight) {
    LoadTable("DesignCube", R"(
        <Row id="10" rewardItemType="7,7" rewardItemValue="1,2" randomRewardItemType="7,8" randomRewardItemValue="1,1"
             randomRewardItemSeed="0,30"/>
        <Row id="20" rewardItemType="7" rewardItemValue="1" randomRewardItemType="1,,2" randomRewardItemValue="1,1"/>)");
    // The highest id comes first, and cube 10 appears once although it names item 7 more than
    // once.
    EXPECT_EQ(Tables().getCubeFromItemIdToCubeList(7).Keys(), (List<int>{20, 10}));
    EXPECT_EQ(Tables().GetCube(10)->_rewardList.At(7), 2);
    // Item 7 has weight 0 and cannot be drawn, which makes this random draw predictable: 8 each
    // time.
    EXPECT_EQ(Tables().getCubeRandomReward(10, 3).Map([](auto& drop) { return drop->_itemId; }), (List<int>{8, 8, 8}));
    EXPECT_TRUE(Tables().getCubeRandomReward(20, 3).empty());
    EXPECT_TRUE(Tables().getCubeRandomReward(99, 3).empty());
}

TEST(Cube, AWeekdayWithARepeatedLevelFailsWhereACorridorKeepsItsFirstSubCard) {
    const std::string drops = R"(randomRewardItemType="7" randomRewardItemValue="1" randomRewardItemSeed="1")";
    LoadTable("DesignCube", Format(R"(<Row id="1" day="2" level="1" {0}/><Row id="2" day="2" level="1" {0}/>
                                      <Row id="3" day="3" level="1" {0}/>)",
                                   drops));
    EXPECT_EQ(Tables().GetCubeList(3).Count(), 1);
    // The repeated level comes to light only when the list for its day is asked for: the load
    // passed, and day 3 works.
    EXPECT_THROW(Tables().GetCubeList(2), Error);
    LoadTable("DesignCorridor", R"(<Row id="1" groupIDX="4" subIndex="1"/><Row id="2" groupIDX="4" subIndex="1"/>)");
    EXPECT_EQ(Tables().GetCorridorList(4).At(1)->_id, 1);
}

TEST(FragmentWorld, KnowsWhichStagesEachStageOpens) {
    LoadTable("DesignFragment", R"(<Row id="2" type="2" stage="6" openStage="4"/>
        <Row id="1" type="2" stage="5" openStage="3,4" hidden="0,2" startCondition2="5" startConditionValue2="12,13"/>)");
    // Reads openStage backwards: stages 6 and 5 both name 4, and they come in the order of their
    // rows.
    EXPECT_EQ(Tables().FindFragmentNextOpenStage(2, 4), (List<std::int16_t>{6, 5}));
    EXPECT_TRUE(Tables().FindFragmentNextOpenStage(2, 6).empty());
    const auto stage = Tables().GetFragment(2, 5);
    // The 0 in the hidden list is dropped.
    EXPECT_EQ(stage->_hiddenStage, List<std::int16_t>{2});
    EXPECT_EQ(stage->_startCondition.At(StartConditionType::CharacterID), (List<int>{12, 13}));
}

TEST(FeatureTables, RefuseBrokenRows) {
    // Some of the limits at work: 40000 is above 32767, the largest 16-bit stage; start conditions
    // 1 and 4 hold the same kind; two lucky enchants face a single seed; and 257 equals 1 once cut
    // to a byte, so the two rumor rows would collide.
    const std::pair<const char*, const char*> cases[] = {
        {"DesignCube", "<Row id='1'/>"},
        {"DesignEventCube", "<Row id='1' level='2' levelColor='255,128' randomRewardItemType='1,2'/>"},
        {"DesignDimensionEvent", "<Row id='1' startDate='2020-01-01 00:00'/>"},
        {"DesignFragment", "<Row id='1' openStage='40000'/>"},
        {"DesignLibraryStage", "<Row id='1' startCondition1='1' startCondition4='1'/>"},
        {"DesignLibrary", "<Row id='1' clearRewardType='1' startDate='2020-01-01 00:00' endDate='2021-01-01 00:00'/>"},
        {"DesignProduction", "<Row id='1' luckyEnchant='1,2' luckySeed='5'/>"},
        {"DesignExploreResultOrder", "<Row id='1' exploreResultOrder='4,,5'/>"},
        {"DesignRumorSchedule", "<Row date='1'/><Row date='257'/>"},
        {"DesignWorldCampLevel", "<Row id='1' level='1'/><Row id='1' level='1'/>"},
    };
    for (const auto& [table, rows] : cases) EXPECT_THROW(LoadTable(table, rows), Error) << table;
}

TEST(ModeTables, TheLargestLevelsAndTheSeasonBuffsOfEarlierLoginsStay) {
    const std::string drops = R"(randomRewardItemType="7" randomRewardItemValue="1" randomRewardItemSeed="1")";
    const auto load = [&](int topLevel, int buffId, int topCount) {
        // Clearing drops the rows, but the values checked below have to outlive it.
        TableManager::ClearData();
        LoadTable("DesignCube", Format(R"(<Row id="1" day="2" level="{1}" {0}/>)", drops, topLevel));
        LoadTable("DesignDimensionSeason", Format(R"(<Row id="1" eventBuffId_1="{0}"/>)", buffId));
        LoadTable("DesignDimensionAdvantage", Format(R"(<Row id="{0}" skill="10"/>)", topCount));
    };
    load(3, 77, 5);
    // The content of the next login is smaller and names another buff.
    load(2, 88, 2);
    // The larger of 3 and 2 is kept, as is 5 over 2 below, while buff ids add up: 77 and 88 are
    // both known.
    EXPECT_EQ(TableManager::Get<DesignCube>().cubeMaxLevel(), 3);
    EXPECT_EQ(Tables().GetLastDimensionAdvantageFailCount(), 5);
    const auto& season = TableManager::Get<DesignDimensionSeason>();
    EXPECT_TRUE(season.CheckDimensionSeasonBuffId(77));
    EXPECT_TRUE(season.CheckDimensionSeasonBuffId(88));
    EXPECT_FALSE(season.CheckDimensionSeasonBuffId(99));
}
