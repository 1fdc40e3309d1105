/*
 * Checks the rules behind the gacha screens: which step of a step-up series is on sale, which
 * price is taken, which effect plays, which banners show, and how long a free pull has to wait.
 * Most of these rules get their data as arguments, with buy counts and held items passed in as
 * lookup functions, so Series, Bought and OnSale build all they need in memory. The free pull's
 * wait is read from the clock and the shared inventory instead, so its test sets a manual clock
 * and clears the inventory first.
 */
#include "protocol/gacha/gacha_rules.h"
#include "features/gacha/gatcha_scene.h"
#include "features/gacha/popup_shop_gatcha.h"
#include "foundation/util.h"
#include "platform/runtime/clock.h"
#include "state/inventory.h"

namespace {

/// A step-up series of three steps that each complete after `complete` pulls and sell at most `limit` times.
List<Shared<GachaGroup>> Series(int limit, int complete) {
    List<Shared<GachaGroup>> groups;
    for (int step = 1; step <= 3; ++step) {
        auto& group = *groups.emplace_back(MakeShared<GachaGroup>());
        group._idx = step;
        // CurrentStep finds a series by this number; asking for group 8 gives no step.
        group._stepGroup = 7;
        group._step = step;
        group._limitCount = limit;
        group._stepCompleteValue = complete;
    }
    return groups;
}

/// Buy-count records as the server keeps them: one for each step with a count, none for the others.
auto Bought(List<int> counts, int complete = 1) {
    return [counts = std::move(counts), complete](int gachaId) -> Shared<GetGatchaBuyCountData> {
        // Gacha ids start at 1 and the counts at index 0. A count of -1 or a missing one gives no
        // record at all, which is not the same as a record with a count of 0.
        if (!counts.HasIndex(gachaId - 1) || counts[gachaId - 1] < 0) return {};
        auto record = MakeShared<GetGatchaBuyCountData>();
        record->_gatchaId = gachaId;
        record->_buyCount = counts[gachaId - 1];
        // The record carries its own complete value, which may differ from the group's: the last
        // case below pairs 0 in the group with 1 in the record.
        record->_stepCompleteValue = complete;
        return record;
    };
}

TEST(GachaSteps, WalkTheSeriesInCyclesAndEndWhenItIsSoldOutOrCanNeverBePulled) {
    struct Case {
        int limit, complete;
        List<int> counts;
        int expected;  // the step on sale, 0 for none
        int recordComplete = 1;
    };
    // With a limit of 2, counts of 1, 0, 0 mean that step 1 has had its pull of this cycle and
    // step 2 is next. At 1, 1, 1 the cycle is full but no step is sold out, so step 1 returns. At
    // 2, 2, 2 nothing is left. A limit of 0 means no limit.
    for (const Case& c : {Case{2, 1, {-1, -1, -1}, 1},
                          {2, 1, {1, 0, 0}, 2},
                          {2, 1, {1, 1, 1}, 1},  // the second cycle
                          {2, 1, {2, 2, 2}, 0},  // sold out
                          {0, 1, {1, 0, 0}, 2},
                          {0, 1, {1, 1, 1}, 3},  // without limits the last step stays on sale
                          {0, 1, {5, 5, 9}, 3},
                          {1, 1, {1, -1, -1}, 2},
                          {1, 1, {1, 1, 1}, 0},
                          // No step can ever qualify: the walk gives up instead of going round for ever.
                          {0, 0, {1, 1, 1}, 0, 1}}) {
        const auto step = GachaRules::CurrentStep(Series(c.limit, c.complete), 7, Bought(c.counts, c.recordComplete));
        EXPECT_EQ(step ? step->_step : 0, c.expected) << c.limit << " " << c.complete << " " << c.counts.Get(0) << ","
                                                      << c.counts.Get(1) << "," << c.counts.Get(2);
    }
    EXPECT_EQ(GachaRules::CurrentStep(Series(2, 1), 8, Bought({})), nullptr);
}

TEST(GachaSteps, TheOnceListHoldsTheStepOnSaleOfEachSeriesInTheOrderTheyFirstAppear) {
    List<Shared<GachaGroup>> groups = Series(1, 1);
    auto plain = MakeShared<GachaGroup>();
    plain->_idx = 9;
    groups.Insert(0, plain);
    // The gacha without a step group is left out, so three of the four remain.
    EXPECT_EQ(GachaRules::StepUpList(groups, false, Bought({})).Count(), 3);
    // Step 1 has reached its limit of 1, so step 2 stands for the whole series.
    const auto once = GachaRules::StepUpList(groups, true, Bought({1, -1, -1}));
    ASSERT_EQ(once.Count(), 1);
    EXPECT_EQ(once[0]->_step, 2);
    EXPECT_TRUE(GachaRules::StepUpList(groups, true, Bought({1, 1, 1})).empty());
}

TEST(GachaCost, TakesTheFirstPriceThatIsHeldElseTheLastAndNoneWithoutMatchingLists) {
    GachaGroup group;
    group._neededItemIds = {501, 502};
    group._neededPrices = {300, 1};
    struct Case {
        std::int64_t held501, held502;
        GachaRules::Cost expected;
    };
    // Item 501 costs 300 and item 502 costs 1. Holding 100 of the first is too little, so the
    // second is taken; holding exactly 300 is enough. With neither held the last price is still
    // returned, so there is a cost to show.
    for (const Case& c : {Case{100, 1, {502, 1}}, {300, 0, {501, 300}}, {0, 0, {502, 1}}}) {
        const auto held = [&](int id) { return id == 501 ? c.held501 : c.held502; };
        EXPECT_EQ(GachaRules::CurrentNeedItem(group, held), c.expected) << c.held501 << " " << c.held502;
    }
    // One price for two items cannot be paired, so no cost comes back however many are held.
    group._neededPrices = {300};
    EXPECT_FALSE(GachaRules::HasCostAlternatives(group));
    EXPECT_EQ(GachaRules::CurrentNeedItem(group, [](int) { return 1000; }), GachaRules::Cost{});
}

}  // namespace

TEST(GachaScene, TheFirstChanceUpStateChoosesTheSequenceAndFiveOrMoreCountsAsNone) {
    using enum GatchaScene::EffectState;
    struct Case {
        List<int> states;
        bool isMaster;
        GatchaScene::EffectState expected;
    };
    // Zeros are passed over and the first other state decides alone: in 0, 3, 2 the 3 wins and the
    // 2 is not looked at. It also outranks the master flag, which matters only when no state
    // counts. A leading 5 ends the search, so the 3 behind it has no effect.
    for (const Case& c : {Case{{0, 0}, false, Normal},
                          {{0, 0}, true, Master},
                          {{0, 1, 4}, false, PickUpFailed},
                          {{0, 3, 2}, false, ChanceUp},
                          {{2}, true, PickUpNormalMaster},
                          {{4, 1}, false, PickUpMasterMaster},
                          {{5, 3}, false, Normal},
                          {{7}, true, Master},
                          {{}, false, Normal}}) {
        EXPECT_EQ(GatchaScene::ChooseEffect(c.states, c.isMaster), c.expected) << c.states.Get(0);
    }
}

namespace {

// A step group of 0 marks a gacha outside any step-up series.
Shared<GachaGroup> OnSale(int idx, int bannerGroupId, int order, int stepGroup = 0) {
    auto group = MakeShared<GachaGroup>();
    group->_idx = idx;
    group->_bannerGroupId = bannerGroupId;
    group->_order = order;
    group->_stepGroup = stepGroup;
    return group;
}

List<int> Ids(const List<Shared<GachaGroup>>& groups) {
    return groups.Map([](const auto& group) { return group->_idx; });
}

}  // namespace

TEST(GachaBanners, OneBannerForEachGroupByItsFirstGachaLargerOrdersFirst) {
    // Three share group 3 and show as their first; the two without a group share group 0 and show as the first of
    // them; equal orders keep the order of first appearance; the step-up series shows only its step on sale.
    const List<Shared<GachaGroup>> groups{OnSale(5, 3, 10), OnSale(6, 3, 90),    OnSale(7, 3, 90),   OnSale(3, 0, 20),
                                          OnSale(1, 0, 20), OnSale(8, 4, 10, 2), OnSale(9, 4, 10, 2)};
    // Gacha 3 leads with order 20. Group 3 ranks by the 10 of its first gacha, not by the 90 of
    // the others, and so ties with group 4, where the second argument names gacha 9 as the step on
    // sale.
    EXPECT_EQ(Ids(BannerCandidates(groups, {groups[6]})), (List<int>{3, 5, 9}));
    // Gacha 2 stands for group 0 with its order of 5; the 50 of gacha 6 does not lift the group
    // above gacha 4.
    EXPECT_EQ(Ids(BannerCandidates({OnSale(2, 0, 5), OnSale(4, 3, 10), OnSale(6, 0, 50)}, {})), (List<int>{4, 2}));
    EXPECT_TRUE(BannerCandidates({}, {}).empty());
}

TEST(GachaFreePull, TheWaitReadsInWholeHoursOverAnHourElseInWholeMinutes) {
    struct Case {
        float seconds;
        std::pair<int, int> expected;
    };
    // The limit is strict: 3600 seconds still read as 60 minutes, and half a second more reads as
    // 1 hour. Both units are cut, so 59 seconds give 0 minutes.
    for (const Case& c : {Case{3601, {62007, 1}},
                          {3600.5f, {62007, 1}},
                          {3600, {62008, 60}},
                          {7300.5f, {62007, 2}},
                          {59, {62008, 0}}}) {
        EXPECT_EQ(FreeTimeWording(c.seconds), c.expected) << c.seconds;
    }
}

TEST(GachaFreePull, IsFreeAgainOnceTheElapsedSecondsReachTheCoolTime) {
    // The manual clock stands still, so no time passes between taking `now` and the checks, and
    // the expected seconds are exact.
    ProvideService<Clock, ManualClock>(DateTime(2026, 6, 10, 12));
    Inventory& inventory = Inventory::Instance();
    inventory.Clear();
    GachaGroup group;
    group._idx = 4;
    group._freeSaleCoolTime = 600;
    EXPECT_EQ(SecondsUntilFreePull(group, false), 0);  // never pulled for free
    const double now = Util::gettimeof64bit(Util::GetCurrentTime());
    struct Case {
        double secondsAgo;
        int expected;
    };
    for (const Case& c : {Case{600, 0}, {599, 1}, {0, 600}, {10'000, 0}}) {
        // Times are kept in milliseconds, hence the factor of 1000. Each call replaces the time of
        // the one before. After 599 of the 600 seconds 1 is left, and after 10,000 the wait is 0,
        // not negative.
        inventory.AddCharacterGachaFreeTime(group._idx, now - c.secondsAgo * 1000);
        EXPECT_EQ(SecondsUntilFreePull(group, false), c.expected) << c.secondsAgo;
        EXPECT_EQ(SecondsUntilFreePull(group, true), 0) << "the item gachas keep their own times";
    }
    group._freeSaleCoolTime = 0;
    EXPECT_EQ(SecondsUntilFreePull(group, false), 0);
}
