/*
 * Pins the rounding of the auction's money and time arithmetic, which differs by rule: commission
 * goes to the nearest whole with ties to even, unit price goes up, and days left and price bounds
 * go down.
 */
#include "protocol/auction/auction_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(AuctionRules, CommissionRoundsHalvesToEvenIn64Bits) {
    struct Case {
        std::int64_t price;
        // In ten-thousandths of the price: 1000 at 500 is 1000 * 500 / 10000 = 50.
        std::int64_t rate;
        std::int64_t commission;
    };
    const Case cases[] = {
        {1000, 500, 50},  // The request of 1000 shows 950 on the sell tab.
        {20, 250, 0},     // 0.5 goes down to the even 0.
        {30, 250, 1},     // 0.75.
        {60, 250, 2},     // 1.5 goes up to the even 2.
        {10, 500, 0},     // 0.5.
        {30, 500, 2},     // 1.5.
        {50, 500, 2},     // 2.5 goes down to the even 2.
        {0, 500, 0},
        // Beyond what 32 bits hold, the commission is not cut short.
        {600'000'000'000, 1000, 60'000'000'000},
    };
    for (const Case& each : cases)
        EXPECT_EQ(AuctionRules::Commission(each.price, each.rate), each.commission)
            << each.price << " at " << each.rate;
}

TEST(AuctionRules, UnitPriceRoundsUpAndNeedsACount) {
    EXPECT_EQ(AuctionRules::UnitPrice(100, 3), 34);
    EXPECT_EQ(AuctionRules::UnitPrice(99, 3), 33);
    // The exact half ends in .5 and goes up; price and result both lie beyond 32 bits.
    EXPECT_EQ(AuctionRules::UnitPrice(5'000'000'000'001, 2), 2'500'000'000'001);
    // A count of zero or less gives an empty optional, not a price of 0.
    EXPECT_FALSE(AuctionRules::UnitPrice(100, 0).has_value());
    EXPECT_FALSE(AuctionRules::UnitPrice(100, -1).has_value());
}

TEST(AuctionRules, DaysLeftAreWholeAndAtLeastOne) {
    constexpr double kDay = 86'400'000.0;
    const double now = 1'800'000'000'000.0;
    EXPECT_EQ(AuctionRules::DaysLeft(now, 7, now), 7);
    // Half a day gone leaves 6.5 days, cut to 6; after 6.9 days the remaining 0.1 would cut to 0,
    // so the minimum of 1 applies.
    EXPECT_EQ(AuctionRules::DaysLeft(now - 0.5 * kDay, 7, now), 6);
    EXPECT_EQ(AuctionRules::DaysLeft(now - 6.9 * kDay, 7, now), 1);
    EXPECT_EQ(AuctionRules::DaysLeft(now - 30 * kDay, 7, now), 1);  // Ended: still 1.
}

TEST(AuctionRules, BoundsAreTheMarketPriceTimesTheFactorTruncated) {
    EXPECT_EQ(AuctionRules::PriceBound(1000, 0.5), 500);
    EXPECT_EQ(AuctionRules::PriceBound(1000, 2.0), 2000);
    // 166.5 loses its fraction, where rounding half up would give 167.
    EXPECT_EQ(AuctionRules::PriceBound(333, 0.5), 166);
    EXPECT_EQ(AuctionRules::PriceBound(999, 1.0), 999);
}

}  // namespace
