#include <gtest/gtest.h>

#include <climits>

#include "features/world/report/report_filters.h"
#include "features/world/report/search_report_data_manager.h"
#include "state/inventory.h"
#include "support/rules/tables.h"

TEST(GradeFilter, ButtonsKeepTheAllBitInStep) {
    const struct {
        int before, bit, after;
    } cases[] = {{0, 0, 1023}, {1023, 0, 0}, {1023, 3, 1014}, {1014, 3, 1023}, {0, 2, 4}, {1, 2, 4}};
    for (const auto& [before, bit, after] : cases) {
        GradeFilter filter{before};
        filter.Toggle(bit);
        EXPECT_EQ(filter.bits, after) << before << " with " << bit;
    }
    const struct {
        int bits, grade;
        bool passes;
    } grades[] = {{1, 7, true},   {6, 2, true},   {6, 3, false},       {1, 40, true},       {2, 33, true},
                  {4, 33, false}, {-1, 31, true}, {1 << 30, 62, true}, {INT_MIN, -1, true}, {2, -1, false}};
    for (const auto& [bits, grade, passes] : grades)
        EXPECT_EQ(GradeFilter{bits}.Passes(grade), passes) << bits << " " << grade;
}

TEST(ExploreFinishPrice, FollowsTheCurveAndRoundsUp) {
    SetGameConfig("EXPLORE_COMPLETEPRICE", "10");
    SetGameConfig("EXPLORE_COMPLETEPRICECURVE", "1.5");
    EXPECT_EQ(Inventory::GetExploreFinishPrice(0), 0);
    EXPECT_EQ(Inventory::GetExploreFinishPrice(1), 1);
    EXPECT_EQ(Inventory::GetExploreFinishPrice(25), 4);
}

TEST(SearchReportStore, OutlivesALoginOfItsAccountButNotAnotherOne) {
    SearchReportDataManager store;
    const auto fill = [&] {
        SearchReportData report;
        report._output._worldId = 3;
        store.Add(report);
        store._rewardItemList.emplace();
    };
    store.KeepFor(7);
    fill();
    store.KeepFor(7);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_TRUE(store._rewardItemList);
    store.KeepFor(8);
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(store._rewardItemList);
}
