#include "features/modes/library/library_texts.h"

#include "design/table_manager.h"

std::string LibraryTexts::TimeLeft(TimeSpan span) {
    constexpr int kTextDays = 59103, kTextHours = 59104, kTextMinutes = 59105, kTextUnderAMinute = 59106;
    constexpr int kLongestDays = 364, kHoursShownAsDays = 25;
    const int days = static_cast<int>(span.TotalDays());
    const int hours = static_cast<int>(span.TotalHours());
    if (days > kLongestDays) return {};
    if (hours >= kHoursShownAsDays) return Format(Tables().String(kTextDays), days);
    if (hours >= 1) return Format(Tables().String(kTextHours), hours);
    if (span.Minutes() < 1) return Tables().String(kTextUnderAMinute);
    return Format(Tables().String(kTextMinutes), static_cast<int>(span.TotalMinutes()));
}
