/*
 * Works out how long the tower's season still runs and words a remaining span for the screen.
 * SeasonLeft finds the next change from the last update and subtracts now; the two text functions
 * pick days, hours, minutes or the last text by size.
 */
#include "features/modes/dimension/dimension_times.h"

#include "design/table_manager.h"

namespace {

constexpr int kDaily = 1;
constexpr int kWeekly = 2;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

std::int64_t WholeSeconds(TimeSpan span) { return static_cast<std::int64_t>(span.TotalSeconds()); }

std::string Text(int id) { return Tables().String(id); }

/// The weekly change after the season's update: the change day's hour, pulled a day back when the change falls before
/// midnight, and never at or before the update itself.
DateTime WeeklyChange(const SeasonTerm& term, DateTime first, DateTime updated, DateTime now) {
    const int weekday = first.DayOfWeek();
    DateTime change = first;
    if (weekday < term.day) {
        change = first.AddDays(term.day - weekday);
    } else if (weekday > term.day) {
        // Adding 7 keeps the change ahead: from Wednesday (3) to Monday (1) is 1 - 3 + 7 = 5 days.
        change = first.AddDays(term.day - weekday + 7);
    } else if (now.DayOfYear() >= first.DayOfYear()) {
        change = first.AddDays(7);
    }
    if (term.hour < 24) change = change.AddDays(-1);
    if (change <= updated) change = change.AddDays(7);
    return change;
}

}  // namespace

SeasonTerm SeasonTerm::FromConfig() {
    return {Tables().GameConfigInt("DIMENSION_SEASONTERM"), Tables().GameConfigInt("DIMENSION_SEASONCHANGEDAY"),
            Tables().GameConfigInt("DIMENSION_SEASONCHANGETIME")};
}

namespace DimensionTimes {

TimeSpan SeasonLeft(const SeasonTerm& term, DateTime updated, DateTime now) {
    // Counts 24 - hour hours from the update day's midnight: hour 24 gives that midnight, 15 gives
    // 09:00, and 0 the next midnight.
    const DateTime first = updated.Date().AddHours(24 - term.hour);
    if (term.term == kWeekly) return WeeklyChange(term, first, updated, now) - now;
    if (term.term == kDaily) return first.AddDays(1) - now;
    return {};
}

std::string SeasonText(TimeSpan left, const RemainTexts& texts) {
    const std::int64_t seconds = WholeSeconds(left);
    // The limits are strict, so exactly 86400 seconds reads as 24 hours and 3600 as 60 minutes.
    if (seconds > kSecondsPerDay) return Format(Text(texts.days), seconds / kSecondsPerDay);
    if (seconds > kSecondsPerHour) return Format(Text(texts.hours), seconds / kSecondsPerHour);
    if (seconds < kSecondsPerMinute + 1) return Text(texts.soon);
    return Format(Text(texts.minutes), seconds / kSecondsPerMinute);
}

std::string EventText(TimeSpan left, const RemainTexts& texts) {
    // Fractions count here: 60.5 seconds is still 1 minute, while SeasonText cuts it to 60 and
    // shows its last text.
    const double seconds = left.TotalSeconds();
    if (seconds > kSecondsPerDay) return Format(Text(texts.days), static_cast<std::int64_t>(seconds / kSecondsPerDay));
    if (seconds > kSecondsPerHour)
        return Format(Text(texts.hours), static_cast<std::int64_t>(seconds / kSecondsPerHour));
    if (seconds > kSecondsPerMinute)
        return Format(Text(texts.minutes), static_cast<std::int64_t>(seconds / kSecondsPerMinute));
    return Format(Text(texts.soon), 0);
}

}  // namespace DimensionTimes
