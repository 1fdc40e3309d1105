/*
 * Checks the rules of the multi world mode: what a heal costs, when heroes and stages reset, how
 * far a road is open and how stored HP becomes a ratio; two last tests cover the line drawn
 * between stages. LoadGroup fills the design tables and sets the server clock, Group builds a
 * state as an answer would bring it, and the manager stores it before its lookups are compared.
 * Manager, tables and clock are shared by the tests, so one that moves the clock relies on the
 * next LoadGroup to put it back.
 */
#include <gtest/gtest.h>

#include "app/account/account_hooks.h"
#include "design/feature/multi_world/design_multi_world_resurrection.h"
#include "features/multi_world/comp_multi_world.h"
#include "features/multi_world/multi_world_manager.h"
#include "state/game_data.h"
#include "support/rules/tables.h"

namespace {

// One or two hours before noon is still the same day, the next midnight is a hero reset, and the
// following Monday, 15 June, is a stage reset.
const DateTime kWednesday(2026, 6, 10, 12);

/// Group 1 resets its stages on Mondays and its heroes daily; road 1 has three stages of two, one and three monsters,
/// road 2 has one.
void LoadGroup() {
    LoadTable("DesignMultiWorldGroup",
              "<Row id='1' groupResetType='2' groupResetCondition='1' groupCharacterResetType='1' resurrectionId='1'"
              " tryRewardCondition='3'/>");
    // 20000 is a factor in ten-thousandths, so each paid heal costs twice the one before: 0, 0,
    // 100, 200, 400 for the first five heals of a day.
    LoadTable("DesignMultiWorldResurrection",
              "<Row id='1' itemType='2' itemValue='100' increaseMagnification='20000' freeCount='2'/>");
    LoadTable("DesignMultiWorldRoad", "<Row id='1' groupId='1' roadId='1'/><Row id='2' groupId='1' roadId='2'/>");
    LoadTable("DesignMultiWorldStage", R"(
        <Row id='11' roadId='1' stageLevel='1' monster='0,0'/><Row id='12' roadId='1' stageLevel='2' monster='0'/>
        <Row id='13' roadId='1' stageLevel='3' monster='0,0,0'/><Row id='21' roadId='2' stageLevel='1' monster='0'/>)");
    SetServerTime(kWednesday);
}

std::string Date(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

/// The group as the server sends it: stages as road, level, cleared and HP; heroes as index and HP.
MultiWorld Group(List<std::tuple<int, int, bool, List<int>>> stages, List<std::pair<std::int64_t, int>> heroes = {}) {
    MultiWorld group;
    group._common._groupId = 1;
    // Midnight of this Wednesday lies after the week's Monday, so no stage reset is due until 15
    // June.
    group._common.strLastResetTime = Date(kWednesday.Date());
    for (const auto& [road, level, isClear, hp] : stages) {
        MultiWorldStage& stage = group.stageList.emplace_back();
        stage._road = road;
        stage._stage = level;
        stage._isClear = isClear;
        stage._enemyHpRatio = hp;
    }
    for (const auto& [idx, hp] : heroes) {
        MultiWorldCharacter& hero = group.charList.emplace_back();
        hero._groupId = 1;
        hero._charIdx = idx;
        hero.hpRatio = hp;
        hero.strUpdateTime = Date(kWednesday);
    }
    return group;
}

MultiWorldManager& Manager() { return MultiWorldManager::Instance(); }

}  // namespace

TEST(MultiWorldModel, HealPricesFreeHealsThenRiseAndCap) {
    struct Case {
        int value, magnification, freeCount, healsToday;
        std::int64_t price;
    };
    // Heals below freeCount cost nothing; after them the price is the value times the factor
    // raised to the paid heals already made. With 100, factor 2 and two free heals, healsToday 3
    // means one paid heal, so 100 x 2 = 200. With 10 and factor 1.5, three heals give 3.375, cut
    // to 3, so 30. One million times 2 to the power of 20 passes the cap.
    for (const Case& c : List<Case>{{100, 20000, 2, 0, 0},
                                    {100, 20000, 2, 1, 0},
                                    {100, 20000, 2, 2, 100},
                                    {100, 20000, 2, 3, 200},
                                    {100, 20000, 2, 4, 400},
                                    {100, 20000, 0, 0, 100},
                                    // The power is cut to a whole number before it multiplies: 1, 1, 2, 3, 5 ...
                                    {10, 15000, 0, 1, 10},
                                    {10, 15000, 0, 3, 30},
                                    {10, 15000, 0, 4, 50},
                                    {1'000'000, 20000, 0, 20, MultiWorldCommon::kMostResurrectionPrice},
                                    // A power far beyond 32 bits, and one that overflows to infinity.
                                    {1, 20000, 0, 40, MultiWorldCommon::kMostResurrectionPrice},
                                    {1, 20000, 0, 5000, MultiWorldCommon::kMostResurrectionPrice},
                                    // A product below 0 costs the most as well.
                                    {-100, 20000, 0, 1, MultiWorldCommon::kMostResurrectionPrice},
                                    {100, -20000, 0, 1, MultiWorldCommon::kMostResurrectionPrice},
                                    {100, -20000, 0, 2, 400}}) {
        DesignMultiWorldResurrectionData row;
        row._itemValue = c.value;
        row._increaseMagnification = c.magnification;
        row._freeCount = c.freeCount;
        EXPECT_EQ(MultiWorldCommon::ResurrectionPrice(row, c.healsToday), c.price)
            << c.value << " x " << c.magnification << " after " << c.healsToday;
    }
}

TEST(MultiWorldModel, TodaysHealsStartAgainTheNextDay) {
    LoadGroup();
    MultiWorldCommon common;
    common._groupId = 1;
    common.resurrectionCount = 3;
    common.strResurrectionUpdateTime = Date(kWednesday.AddHours(-2));
    EXPECT_EQ(common._resurrectionCount(), 3);
    EXPECT_EQ(common.GetResurrectionCost(), 200);
    // The same day and month a year earlier is another day here, so the count falls to 0 and the
    // next heal is free again.
    common.strResurrectionUpdateTime = Date(kWednesday.AddYears(-1));
    EXPECT_EQ(common._resurrectionCount(), 0);
    EXPECT_EQ(common.GetResurrectionMaterial().Get(2), 0);
    common.strResurrectionUpdateTime = "not a date";
    EXPECT_EQ(common._resurrectionCount(), 0);
}

TEST(MultiWorldModel, TheDailyRewardIsDueOnceEnoughBattlesWereFoughtOnADayOfTheYear) {
    LoadGroup();
    MultiWorldCommon common;
    common._groupId = 1;
    common._tryCount = 3;
    EXPECT_TRUE(common.IsTryReward());
    common.strLastTryRewardTime = Date(kWednesday.AddHours(-1));
    EXPECT_FALSE(common.IsTryReward());
    // The year is not compared.
    common.strLastTryRewardTime = Date(kWednesday.AddYears(-1));
    EXPECT_FALSE(common.IsTryReward());
    common.strLastTryRewardTime = Date(kWednesday.AddDays(-1));
    EXPECT_TRUE(common.IsTryReward());
    // Yesterday's reward time still allows a reward, so the battle count alone turns the answer to
    // false.
    common._tryCount = 2;
    EXPECT_FALSE(common.IsTryReward());
}

TEST(MultiWorldModel, BothResetsEmptyWhatTheyReset) {
    LoadGroup();
    MultiWorld group = Group({{1, 1, true, {0, 0}}}, {{7, 0}});
    // The accessors work the resets out from the server clock when they are read, so the same
    // object answers differently below although only the clock has moved.
    EXPECT_EQ(group._charList()[0]._hpRatio(), 0);
    // The heroes reset at midnight, the stages on Monday.
    SetServerTime(kWednesday.AddDays(1).Date());
    EXPECT_EQ(group._charList()[0]._hpRatio(), 10000);
    EXPECT_EQ(group._stageList().Count(), 1);
    SetServerTime(DateTime(2026, 6, 15));
    EXPECT_TRUE(group.IsGroupReset());
    EXPECT_TRUE(group._stageList().empty());
    // From Monday's midnight the hero list is dropped as well, not just read as full.
    EXPECT_TRUE(group._charList().empty());
}

TEST(MultiWorldManager, FindsTheFirstRoadNotClearedAndTheHighestPlayableStage) {
    LoadGroup();
    struct Case {
        List<std::tuple<int, int, bool, List<int>>> stages;
        int firstRoad, playLevel1, playLevel2;
    };
    // The playable level is the one after the last cleared level, held at the road's top: levels 1
    // and 2 cleared give 3, and all three cleared still give 3. The first road is the lowest one
    // not fully cleared; when both are cleared it falls back to road 1.
    for (const Case& c : List<Case>{
             {{}, 1, 1, 1},
             {{{1, 1, true, {}}, {1, 2, true, {}}}, 1, 3, 1},
             {{{1, 1, true, {}}, {1, 2, false, {5000}}}, 1, 2, 1},
             {{{1, 1, true, {}}, {1, 2, true, {}}, {1, 3, true, {}}}, 2, 3, 1},
             {{{1, 1, true, {}}, {1, 2, true, {}}, {1, 3, true, {}}, {2, 1, true, {}}}, 1, 3, 1},
         }) {
        Manager().SetMultiWorld(Group(c.stages));
        EXPECT_EQ(Manager().FindFirstRoad(1), c.firstRoad);
        EXPECT_EQ(Manager().LastPlayStageLevel(1, 1), c.playLevel1);
        EXPECT_EQ(Manager().LastPlayStageLevel(1, 2), c.playLevel2);
    }
    // A group reset that has fallen due since the last state leaves every road fresh.
    Manager().SetMultiWorld(Group({{1, 1, true, {}}, {1, 2, true, {}}, {1, 3, true, {}}}));
    SetServerTime(DateTime(2026, 6, 15, 1));
    EXPECT_FALSE(Manager().IsClearRoad(1, 1));
    EXPECT_EQ(Manager().LastPlayStageLevel(1, 1), 1);
    // A group that was never stored is fresh too.
    EXPECT_EQ(Manager().FindFirstRoad(9), 0);
    // With no state and no table row for group 9, a stage still reads as full health, not as 0.
    EXPECT_EQ(Manager().GetStageMonsterHPRatio(9, 1, 1, -1), 1);
}

TEST(MultiWorldManager, StageRatiosAverageTheSlotsAndReadMissingOnesAsFull) {
    LoadGroup();
    // The entries are out of order, so a lookup has to match road and level and cannot go by
    // position.
    Manager().SetMultiWorld(Group({{1, 3, false, {10000, 5000, 0}}, {1, 1, false, {0}}, {1, 2, false, {0}}}));
    struct Case {
        int level, slot;
        float ratio;
    };
    // Slot -1 asks for the average over the stage's monsters: level 3 gives (10000 + 5000 + 0) / 3
    // = 5000, or 0.5, and level 1 gives (0 + 10000) / 2, also 0.5. Slot 7 of level 2 lies past its
    // single entry and reads as 1.
    for (const Case& c : List<Case>{{3, -1, 0.5f},
                                    {3, 0, 1},
                                    {3, 1, 0.5f},
                                    {3, 2, 0},
                                    // Stage 1 has two monsters and only one entry: the other is full.
                                    {1, -1, 0.5f},
                                    {1, 1, 1},
                                    {2, -1, 0},
                                    {2, 7, 1}}) {
        EXPECT_FLOAT_EQ(Manager().GetStageMonsterHPRatio(1, 1, c.level, c.slot), c.ratio)
            << "stage " << c.level << " slot " << c.slot;
    }
    EXPECT_FLOAT_EQ(Manager().GetStageMonsterHPRatio(1, 2, 1, -1), 1);
}

TEST(MultiWorldManager, HeroHealthIsASnapshotUntilTheGroupIsStoredAgain) {
    LoadGroup();
    Manager().SetMultiWorld(Group({}, {{7, 0}, {8, 2500}, {9, 10000}}));
    EXPECT_FLOAT_EQ(Manager().GetCharacterHPRatio(1, 7), 0);
    EXPECT_FLOAT_EQ(Manager().GetCharacterHPRatio(1, 8), 0.25f);
    EXPECT_FLOAT_EQ(Manager().GetCharacterHPRatio(1, 10), 1);
    EXPECT_FLOAT_EQ(Manager().GetCharacterHPRatio(2, 7), 1);
    // Counts the heroes below full health: 7 at 0 and 8 at 2500, but not 9 at 10000.
    EXPECT_EQ(Manager().GetResurrectionCount(1), 2);

    // The hero reset falls due: the list reads full at once, the snapshot only once the group is stored again.
    SetServerTime(kWednesday.AddDays(1).Date());
    EXPECT_EQ(Manager().GetResurrectionCount(1), 0);
    // The ratio comes from values taken when the group was stored, while the count above reads the
    // list against the clock.
    EXPECT_FLOAT_EQ(Manager().GetCharacterHPRatio(1, 7), 0);
    // A login forgets the groups.
    InstallAccountHooks();
    GameData::Instance().Init();
    EXPECT_FALSE(Manager().GetMultiWorld(1));
    EXPECT_FLOAT_EQ(Manager().GetCharacterHPRatio(1, 7), 0);
    // The clock stands at Thursday's midnight and Group stamps its heroes with Wednesday noon, so
    // the 0 is already outdated and the new snapshot takes full health.
    Manager().SetMultiWorld(Group({}, {{7, 0}}));
    EXPECT_FLOAT_EQ(Manager().GetCharacterHPRatio(1, 7), 1);
}

TEST(MultiWorldManager, AnswersReplaceGroupsWholeAndKeepTheServerTimeOfTheFullState) {
    LoadGroup();
    // Until SetMultiWorldList brings a time, the default DateTime is printed; storing single
    // groups does not set it.
    EXPECT_EQ(Manager().GetStrServerTime(), "0001-01-01 00:00:00");
    MultiWorld other = Group({});
    other._common._groupId = 2;
    Manager().SetMultiWorldList({Group({{1, 1, true, {}}}), other}, kWednesday);
    EXPECT_EQ(Manager().GetStrServerTime(), "2026-06-10 12:00:00");
    EXPECT_TRUE(Manager().IsClearStage(1, 1, 1));

    // A battle's answer carries the group in `_common`, never a group of 0.
    const auto answer = FromJson<MultiWorld>(
        R"({"_common":{"_groupId":1,"_buyBuffCount":2,"strLastResetTime":"2026-06-10 00:00:00"},"stageList":[{"_road":1,"_stage":2,"_isClear":true}],
            "charList":[{"_groupId":1,"_charIdx":7,"hpRatio":4000,"strUpdateTime":"2026-06-10 11:00:00"}]})");
    // Level 1 is not in this answer, so its clear is lost: nothing is merged with the state stored
    // before. Hero 7 was updated at 11:00 today, so 4000 counts and gives 0.4.
    Manager().SetMultiWorld(answer);
    EXPECT_FALSE(Manager().GetMultiWorld(0));
    EXPECT_FALSE(Manager().IsClearStage(1, 1, 1));
    EXPECT_TRUE(Manager().IsClearStage(1, 1, 2));
    EXPECT_FLOAT_EQ(Manager().GetCharacterHPRatio(1, 7), 0.4f);

    MultiWorldCommon counters;
    counters._groupId = 1;
    counters._tryCount = 5;
    Manager().SetMultiWorldCommon(counters);
    // Counters update a stored group only: group 3 is not known, and its counters must not create
    // one.
    counters._groupId = 3;
    Manager().SetMultiWorldCommon(counters);
    EXPECT_EQ(Manager().GetMultiWorld(1)->_common._tryCount, 5);
    EXPECT_FALSE(Manager().GetMultiWorld(3));
    EXPECT_EQ(Manager().GetStrServerTime(), "2026-06-10 12:00:00");
}

TEST(MultiWorldStageLine, PointsTheLineAtTheStageAbove) {
    struct Case {
        Vec3 to;
        float degrees;
    };
    // Degrees count from straight up, with anticlockwise as positive: a target up and to the right
    // needs -45, one directly to the right -90.
    for (const Case& c : List<Case>{{{0, 100, 0}, 0}, {{100, 100, 0}, -45}, {{-100, 100, 0}, 45}, {{100, 0, 0}, -90}})
        EXPECT_NEAR(MultiWorldStageLine::AngleTowards({0, 0, 0}, c.to), c.degrees, 1e-4) << c.to.x << "," << c.to.y;
}

// The line's length counts in camera units, two to the picture's height, and reaches a little past the stage above.
TEST(MultiWorldStageLine, StretchesTheLineOverTheDistanceInCameraUnits) {
    Node& line = Node::Create("TargetLine");
    // UpdateLine is given only the two nodes, so the sprite whose height it sets has to sit on the
    // line's own node.
    auto& sprite = line.Add<Sprite>();
    Node& target = Node::Create("Line_End");
    target.SetWorldPosition({0, Camera::kUnit / 2, 0});
    MultiWorldStageLine::UpdateLine(&line, &target);
    EXPECT_FLOAT_EQ(sprite.Height(), 200);
    line.Destroy();
    target.Destroy();
}
