#pragma once

#include "platform/runtime/runtime.h"

/// The four texts with which one screen words a time that is left.
struct RemainTexts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    /// Under a minute.
    int soon = 0;
};

/// How the tower's seasons turn, from the game configuration.
struct SeasonTerm {
    /// 1 daily, 2 weekly; any other turns never.
    int term = 0;
    /// The weekday of a weekly change, Sunday 0.
    int day = 0;
    /// The hour of the change.
    int hour = 0;

    static SeasonTerm FromConfig();
};

namespace DimensionTimes {

/// What is left of the season that was last updated at `updated`, all on the server's clock.
TimeSpan SeasonLeft(const SeasonTerm& term, DateTime updated, DateTime now);
/// A season's span: under 61 seconds, or past, the last text stands alone.
std::string SeasonText(TimeSpan left, const RemainTexts& texts);
/// An event's span: from a minute down, the last text with 0.
std::string EventText(TimeSpan left, const RemainTexts& texts);

}  // namespace DimensionTimes
