/*
 * Pins the shared helpers for times, week keys, rank refreshes, weighted draws, bits, paths and
 * mail links to fixed answers, mostly at their edges. Helpers that read the server clock get it
 * set first; the others take their input as arguments.
 */
#include "foundation/util.h"

#include <gtest/gtest.h>

#include "platform/services/host.h"
#include "support/rules/tables.h"

TEST(Util, WireTimesRunNineHoursAheadOfUnixTime) {
    SetServerTime(DateTime(1970, 1, 2, 9));
    EXPECT_EQ(Util::gettimeof64bit(), 86'400'000 + 32'400'000);
    // The event lies 1.5 s back: the result is negative for the past, and its fraction is cut
    // towards zero.
    EXPECT_EQ(Util::GetEventTime(118'800'000 - 1500), -1);
    EXPECT_EQ(Util::gettimeof64bit(DateTime()), 0);
    EXPECT_EQ(Util::gettimeof64bit(0.5), DateTime());
    EXPECT_EQ(Util::gettimeof64bit(1.0), DateTime(1970, 1, 1, 0, 0, 0, 1));
}

TEST(Util, WeeksCountFromTheFirstFullWeek) {
    // Days before the year's first Monday carry the last week of the year before.
    const std::pair<DateTime, int> cases[] = {{{2024, 1, 1}, 202401},
                                              {{2019, 1, 6}, 201853},
                                              {{2019, 1, 7}, 201901},
                                              {{2024, 12, 31}, 202453},
                                              {{2023, 1, 1}, 202252}};
    for (const auto& [day, key] : cases) EXPECT_EQ(Util::getweekofyear(day), key) << day.ToString();

    const DateTime saturday(2024, 1, 6, 12);
    EXPECT_EQ(Util::getweekofyear(saturday, 24, 0), 202353);
    EXPECT_EQ(Util::getweekofyear(saturday, 0, 0), 202401);
    EXPECT_EQ(Util::getprevweekofyear(201901), 201852);
}

TEST(Util, RanksRefreshOnceInTwoMinutesOfTheCalculationWindow) {
    const DateTime seasonEnd(2024, 3, 4);
    // The call keeps its last refresh here, so the steps must run in time order: 1:01:59 is
    // refused because only 119 s have passed since 1:00:00.
    DateTime refresh;
    const std::pair<TimeSpan, bool> steps[] = {{{0, 59, 59}, false}, {{1, 0, 0}, true},   {{1, 1, 59}, false},
                                               {{2, 59, 59}, true},  {{3, 30, 0}, false}, {{25, 0, 0}, false}};
    for (const auto& [time, refreshes] : steps) {
        SetServerTime(seasonEnd + time);
        EXPECT_EQ(Util::isRefreshRankTime(seasonEnd, refresh), refreshes) << time.TotalSeconds();
    }
}

TEST(Util, WeightlessEntriesAreNeverDrawn) {
    List<int> draws(4);
    for (int draw = 0; draw < 400; ++draw) ++draws[Util::getRandomSeedValue({0, 5, 0, 5})];
    EXPECT_EQ(draws[0] + draws[2], 0);
    // The even weights make 200 the expected count; the wide margin keeps chance from failing the
    // test.
    EXPECT_NEAR(draws[1], 200, 80);
    EXPECT_EQ(Util::getRandomSeedValue({0, 0}), 0);
}

TEST(Util, BitPositionsStartAtOne) {
    EXPECT_FALSE(Util::isBit(-1, 0));
    EXPECT_EQ(Util::setBit(0, 16), 32768);
    EXPECT_EQ(Util::resetBit(5, 2), 5);
    // Position 9 lies outside an 8-bit value, which throws, whereas position 0 just reads as
    // unset.
    EXPECT_THROW(Util::isBit(std::uint8_t{1}, 9), Error);
    EXPECT_EQ(Util::ToBinString(5, 8, '_', 4, " "), "____ _1_1");
    EXPECT_EQ(Util::ToBinString(-1, 4), std::string(32, '1'));
}

TEST(Util, SplitsPathsAndEscapesMailLinks) {
    EXPECT_EQ(Util::GetPureFileName("a\\b\\c.d.png"), "c.d");
    EXPECT_EQ(Util::GetFileName("bare.png"), "");
    // The only dot stands before the last separator.
    EXPECT_THROW(Util::GetPureFileName("a.b/c"), Error);

    Util::OpenEmail("help@example.org", "", "a b&c+d~*");
    EXPECT_EQ(Host::Instance().LastLink(), "mailto:help@example.org?subject=&body=a%20b%26c%2Bd%7E*");
}
