/*
 * Derives the client's times, wire times and calendar keys from one clock. GetCurrentTime shifts
 * UTC to server time, and whatever needs the present moment here takes it from there, apart from
 * the tick count, which only measures spans. The weekly keys all come from WeekKey, whose callers
 * shift the time first when the week changes at a configured hour.
 */
#include "foundation/util.h"
#include "platform/runtime/clock.h"

namespace {

constexpr int kServerUtcOffsetHours = 9;
constexpr int kMonday = 1;
constexpr int kRankRefreshMinutes = 2;

std::string_view FormatOrDefault(std::string_view format) { return format.empty() ? "yyyy-MM-dd HH:mm:ss" : format; }

/// A week belongs to the year in which it starts, so the days before a year's first full week count for the last year.
int WeekKey(DateTime time, int firstDayOfWeek) {
    const DateTime newYear(time.Year(), 1, 1);
    // The added 14 keeps the remainder from going negative. With weeks from Monday, 2023 began on
    // a Sunday, so one day precedes its first week.
    const int daysBeforeFirstWeek = (firstDayOfWeek - newYear.DayOfWeek() + 14) % 7;
    const int daysSinceFirstWeek = time.DayOfYear() - 1 - daysBeforeFirstWeek;
    if (daysSinceFirstWeek >= 0) return time.Year() * 100 + daysSinceFirstWeek / 7 + 1;
    // The last day of the previous year supplies the key: 2023-01-01 is counted as 2022-12-31 and
    // gives 202252. Year 1 has no year before it, hence 0.
    return time.Year() > 1 ? WeekKey(newYear.AddDays(-1), firstDayOfWeek) : 0;
}

}  // namespace

DateTime Util::GetCurrentTime() { return Clock::Instance().UtcNow() + TimeSpan(kServerUtcOffsetHours, 0, 0); }

std::string Util::gettimestamp() { return GetCurrentTime().ToString("yyyy-MM-dd HH:mm:ss.fff"); }

int Util::GetTickCount() { return Clock::Instance().TickCount(); }

float Util::GetElapsedTickTime(int tickTime_Start, int tickTime_End) {
    return static_cast<float>(tickTime_End - tickTime_Start) / 1000.0f;
}

std::int64_t Util::gettimeof64bit() {
    return (GetCurrentTime() - DateTime::Epoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

double Util::gettimeof64bit(DateTime time) {
    const double milliseconds = time.ToEpochMilliseconds();
    // The epoch and times before it become 0, which the overload below turns into an empty
    // DateTime.
    return milliseconds < 1 ? 0 : milliseconds;
}

DateTime Util::gettimeof64bit(double time) { return time < 1 ? DateTime() : DateTime::FromEpochMilliseconds(time); }

int Util::GetEventTime(std::int64_t eventTime) {
    const DateTime time = DateTime::FromEpochMilliseconds(static_cast<double>(eventTime));
    return ToInt32((time - GetCurrentTime()).TotalSeconds());
}

std::string Util::DateTimeToString(DateTime time, std::string_view format) {
    return time.ToString(FormatOrDefault(format));
}

bool Util::StringToDateTime(std::string_view strTime, DateTime& result, std::string_view format) {
    const std::optional<DateTime> parsed = DateTime::TryParseExact(strTime, FormatOrDefault(format));
    // On failure `result` keeps what the caller put there, so it can hold a default beforehand.
    if (parsed) result = *parsed;
    return parsed.has_value();
}

int Util::getyearmonthday(DateTime time) { return getyearmonth(time) * 100 + time.Day(); }

int Util::getyearmonth(DateTime time) { return time.Year() * 100 + time.Month(); }

int Util::getweekofyear(DateTime time) { return WeekKey(time, kMonday); }

int Util::getweekofyear(int hour, int dayOfWeek) { return getweekofyear(GetCurrentTime(), hour, dayOfWeek); }

// Hour 24 shifts nothing. Hour 5 adds 19 hours, so with `dayOfWeek` 1 the key changes on Sunday at
// 05:00.
int Util::getweekofyear(DateTime time, int hour, int dayOfWeek) { return WeekKey(time.AddHours(24 - hour), dayOfWeek); }

int Util::getnextweekofyear(int hour) { return getweekofyear(GetCurrentTime().AddDays(7), hour, kMonday); }

int Util::getprevweekofyear() { return getweekofyear(GetCurrentTime().AddDays(-7)); }

int Util::getprevweekofyear(int weekOfYear) {
    // The server counts back to week 52 even from a year that follows one of 53 weeks.
    return weekOfYear % 100 < 2 ? (weekOfYear / 100 - 1) * 100 + 52 : weekOfYear - 1;
}

// For any time on 2024-01-31, hour 5 gives 19:00 that day, and hour 24 gives its midnight.
DateTime Util::gettimeoftruncate(DateTime time, int hour) { return time.Date().AddHours(24 - hour); }

bool Util::isRankCalcTime(DateTime pvpEnd) {
    const DateTime now = GetCurrentTime();
    // The end hour is exclusive: the window runs from 01:00 until just before 03:00 on the date of
    // `pvpEnd`.
    return now.Date() == pvpEnd.Date() && now.Hour() >= _RankStartHour && now.Hour() < _RankEndHour;
}

bool Util::isRefreshRankTime(DateTime pvpEnd, DateTime& refreshTime) {
    const DateTime now = GetCurrentTime();
    // The caller keeps `refreshTime` between calls; it moves only when the answer is true. After a
    // yes at 01:00:00 the next can come just after 01:02:00.
    if (!isRankCalcTime(pvpEnd) || refreshTime >= now) return false;
    refreshTime = now.AddMinutes(kRankRefreshMinutes);
    return true;
}
