#include "features/gacha/popup_item_gacha_reward.h"

namespace {

/// The steps of the all-open wave until every result is turned, each as the slots it turns.
List<List<int>> Wave(int resultCount) {
    List<List<int>> steps;
    int turned = 0;
    for (int step = 0; turned < resultCount && step < 100; ++step) {
        steps.Add(PopupItemGachaResult::WaveSlots(step, resultCount));
        turned += steps.back().Count();
    }
    return steps;
}

TEST(ItemReveal, TheWaveRunsDiagonallyAndTurnsEachResultOnce) {
    EXPECT_EQ(Wave(1), (List<List<int>>{{0}}));
    const auto ten = Wave(10);
    ASSERT_EQ(ten.Count(), 10);
    for (int step = 0; step < 10; ++step) EXPECT_EQ(ten[step], List<int>{step});

    // Two lines, five in the second: the empty slots 15 to 19 are never visited.
    const auto fifteen = Wave(15);
    ASSERT_EQ(fifteen.Count(), 10);
    EXPECT_EQ(fifteen[0], List<int>{0});
    EXPECT_EQ(fifteen[1], (List<int>{1, 10}));
    EXPECT_EQ(fifteen[5], (List<int>{5, 14}));
    EXPECT_EQ(fifteen[6], List<int>{6});
    List<int> all;
    for (const auto& step : fifteen) all.Append(step);
    std::ranges::sort(all);
    for (int slot = 0; slot < 15; ++slot) EXPECT_EQ(all[slot], slot);
    EXPECT_EQ(all.Count(), 15);

    // Three lines: the third begins two steps after the first.
    EXPECT_EQ(PopupItemGachaResult::WaveSlots(2, 21), (List<int>{2, 11, 20}));
}

}  // namespace
