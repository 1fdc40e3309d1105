#include "features/modes/dimension/dimension_times.h"

#include "support/game/screens.h"

namespace {

class DimensionTimeTexts : public ScreenTest {};

DateTime At(const char* text) { return DateTime::Parse(text); }

// 2026-06-10 is a Wednesday.
TEST_F(DimensionTimeTexts, TheSeasonTurnsOnItsWeekdayOrDaily) {
    const struct {
        SeasonTerm term;
        const char* updated;
        const char* now;
        const char* target;
    } cases[] = {
        // Weekly on Mondays at midnight: the next Monday.
        {{2, 1, 24}, "2026-06-10 12:00", "2026-06-10 12:00", "2026-06-15 00:00"},
        // Weekly on Fridays: later in the same week.
        {{2, 5, 24}, "2026-06-10 12:00", "2026-06-10 12:00", "2026-06-12 00:00"},
        // An hour before midnight pulls the change to the evening before.
        {{2, 1, 5}, "2026-06-10 12:00", "2026-06-10 12:00", "2026-06-14 19:00"},
        // Updated on the change day itself: a week on.
        {{2, 3, 24}, "2026-06-10 12:00", "2026-06-11 08:00", "2026-06-17 00:00"},
        // On the change day, with the clock a day behind the update: that day itself, pulled back and then past the
        // update, so a week on after all.
        {{2, 0, 20}, "2026-06-14 01:00", "2026-06-13 12:00", "2026-06-20 04:00"},
        // Daily at 05:00: the next day's change after the update's day.
        {{1, 0, 5}, "2026-06-10 12:00", "2026-06-10 12:00", "2026-06-11 19:00"},
    };
    for (const auto& [term, updated, now, target] : cases) {
        EXPECT_EQ(DimensionTimes::SeasonLeft(term, At(updated), At(now)), At(target) - At(now))
            << updated << " " << now;
    }
    EXPECT_EQ(DimensionTimes::SeasonLeft({3, 1, 24}, At("2026-06-10 12:00"), At("2026-06-10 12:00")), TimeSpan());
}

TEST_F(DimensionTimeTexts, SeasonsSayNothingUnderAMinuteAndEventsSayNone) {
    SetText(1, "{0} d");
    SetText(2, "{0} h");
    SetText(3, "{0} m");
    SetText(4, "soon {0}");
    const RemainTexts texts{1, 2, 3, 4};
    const struct {
        double seconds;
        const char* season;
        const char* event;
    } cases[] = {
        {86401, "1 d", "1 d"}, {86400, "24 h", "24 h"},   {3601, "1 h", "1 h"},       {3600, "60 m", "60 m"},
        {61, "1 m", "1 m"},    {60.5, "soon {0}", "1 m"}, {60, "soon {0}", "soon 0"}, {-5, "soon {0}", "soon 0"},
    };
    for (const auto& [seconds, season, event] : cases) {
        EXPECT_EQ(DimensionTimes::SeasonText(TimeSpan::FromSeconds(seconds), texts), season) << seconds;
        EXPECT_EQ(DimensionTimes::EventText(TimeSpan::FromSeconds(seconds), texts), event) << seconds;
    }
    // However far away the end, it is counted in days.
    EXPECT_EQ(DimensionTimes::EventText(TimeSpan::FromDays(999.5), texts), "999 d");
    EXPECT_EQ(DimensionTimes::EventText(TimeSpan::FromDays(136439), texts), "136439 d");
}

}  // namespace
