/*
 * Words a remaining time in its largest fitting unit with the fraction cut off: 47 hours read as 1
 * day, 24 hours still read as hours, and a time already past reads as ending.
 */
#include "features/modes/library/library_texts.h"
#include "foundation/texts.h"

#include "design/table_manager.h"

std::string LibraryTexts::TimeLeft(TimeSpan span) {
    constexpr int kLongestDays = 364, kHoursShownAsDays = 25;
    const int days = static_cast<int>(span.TotalDays());
    const int hours = static_cast<int>(span.TotalHours());
    if (days > kLongestDays) return {};
    if (hours >= kHoursShownAsDays) return Format(Tables().String(Texts::kTabDaysLeft), days);
    if (hours >= 1) return Format(Tables().String(Texts::kTabHoursLeft), hours);
    if (span.Minutes() < 1) return Tables().String(Texts::kTabEnding);
    return Format(Tables().String(Texts::kTabMinutesLeft), static_cast<int>(span.TotalMinutes()));
}
