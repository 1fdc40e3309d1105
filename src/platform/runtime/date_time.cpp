/*
 * Converts between tick counts and calendar dates, parses and prints them, and reads the system's
 * clocks. A date is a count of ticks from the start of year 1; std::chrono does the calendar work
 * once the day count is shifted to its 1970 epoch. Both parsers collect numbers in DateFields,
 * which IsValidDate must accept before a DateTime is built. Arithmetic goes through FromTicks,
 * which enforces the range.
 */
#include "platform/runtime/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int kDaysBeforeEpoch = 719'162;
// The first tick after 9999-12-31, so it is itself out of range.
constexpr std::int64_t kEndOfTime = 3'652'059 * TimeSpan::kTicksPerDay;

std::chrono::year_month_day CivilDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeEpoch));
}

/// Year, month, day, hour, minute, second and millisecond, in the order of `kFieldLetters`.
using DateFields = std::array<int, 7>;
// A letter's position here is its index in DateFields, so the two must keep the same order.
constexpr std::string_view kFieldLetters = "yMdHmsf";

bool IsValidDate(const DateFields& fields) {
    const auto [year, month, day, hour, minute, second, millisecond] = fields;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The month must be tested before the day, because DaysInMonth throws on a month outside 1 to
    // 12.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59) && within(millisecond, 0, 999);
}

std::optional<DateTime> DateOf(const DateFields& fields) {
    // The array is spread over the constructor's parameters, so its order must match theirs too.
    return IsValidDate(fields) ? std::optional(std::make_from_tuple<DateTime>(fields)) : std::nullopt;
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Counts how often the first character repeats: 4 for "yyyy-MM". The text must not be empty; when
// it is all one character, the search finds nothing and std::min gives the full size.
std::size_t RunLength(std::string_view text) { return std::min(text.find_first_not_of(text[0]), text.size()); }

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Negated so that NaN, which fails every comparison, throws as well. The limit times 10,000 is
    // 9e18 ticks, just below the 64-bit maximum of about 9.22e18.
    if (!(std::abs(milliseconds) < 9e14)) throw Error("A time span is out of range");
    return FromTicks(std::llround(milliseconds) * kTicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValidDate({year, month, day, hour, minute, second, millisecond})) {
        throw Error(Format("There is no date {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const int days = static_cast<int>(date.time_since_epoch().count()) + kDaysBeforeEpoch;
    _ticks = TimeSpan(days, hour, minute, second).Ticks() + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks >= kEndOfTime) throw Error("A date is outside the years 1 to 9999");
    DateTime time;
    time._ticks = ticks;
    return time;
}

DateTime DateTime::MaxValue() { return FromTicks(kEndOfTime - 1); }
DateTime DateTime::Epoch() { return FromTicks(kDaysBeforeEpoch * TimeSpan::kTicksPerDay); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw Error(Format("There is no month {0}", month));
    return static_cast<int>(unsigned{(std::chrono::year(year) / month / std::chrono::last).day()});
}

int DateTime::Year() const { return int{CivilDate(*this).year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{CivilDate(*this).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CivilDate(*this).day()}); }
// January 1 is 0 days after itself, hence the 1 added.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0 with January as 0: 2024-01-31 plus one month is 24289, so year
    // 2024, month 2, and the day drops to 29. A result before year 1 is held at 0 or above so that
    // the month stays valid, and the constructor then throws on year 0.
    const int total = std::max(0, Year() * 12 + Month() - 1 + months);
    const int year = total / 12, month = total % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    // A pattern that lacks the year, month or day leaves a 0, which DateOf rejects; missing time
    // fields stay at a valid 0.
    DateFields fields{0, 0, 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t field = kFieldLetters.find(pattern[i]);
        if (field == kFieldLetters.npos ? text[i] != pattern[i] : !IsDigit(text[i])) return std::nullopt;
        // Digits build up from the left: "2024" under yyyy goes 2, 20, 202, 2024.
        if (field != kFieldLetters.npos) fields[field] = fields[field] * 10 + (text[i] - '0');
    }
    return DateOf(fields);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    if (const auto time = TryParseExact(text, pattern)) return *time;
    throw ParseError(Format("\"{0}\" is not a date of the form {1}", text, pattern));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // The characters allowed before each field, in the order of DateFields; none precedes the
    // year.
    constexpr std::array<std::string_view, 7> kSeparators{"", "-/.", "-/.", " T", ":", ":", "."};
    text = Trim(text);
    DateFields fields{};
    for (std::size_t field = 0; field < fields.size() && !text.empty(); ++field) {
        if (field > 0) {
            // Stopping is not yet a failure: the rest may be a zone, which is checked after the
            // loop.
            if (kSeparators[field].find(text[0]) == text.npos) break;
            text.remove_prefix(1);
        }
        const std::size_t length = std::min(text.find_first_not_of("0123456789"), text.size());
        std::string digits(text.substr(0, length));
        // A fraction is filled or cut to three digits: "5" means 500 ms, and "1234567" means 123
        // ms.
        if (kFieldLetters[field] == 'f') digits.resize(3, '0');
        const auto value = TryParseInt(digits);
        if (!value) return std::nullopt;
        fields[field] = *value;
        text.remove_prefix(length);
    }
    // The offset itself is not applied: "2024-05-01T10:00+02:00" gives 10:00. Other leftovers make
    // the parse fail.
    const bool onlyZoneLeft = text.empty() || text == "Z" || text[0] == '+' || text[0] == '-';
    return onlyZoneLeft ? DateOf(fields) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw ParseError(Format("\"{0}\" is not a date", text));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t run = RunLength(pattern);
        // The leading colons are needed, since the member ToString hides the free one.
        const auto padded = [&](int value) { return ::ToString(value, std::string(run, '0')); };
        switch (pattern[0]) {
        case 'y': text += padded(run <= 2 ? Year() % 100 : Year()); break;
        case 'M': text += padded(Month()); break;
        case 'd': text += padded(Day()); break;
        case 'H': text += padded(Hour()); break;
        // Maps hour 0 to 12, 12 to 12 and 13 to 1.
        case 'h': text += padded((Hour() + 11) % 12 + 1); break;
        case 'm': text += padded(Minute()); break;
        case 's': text += padded(Second()); break;
        // Seven digits cover a second's ticks, and the run keeps the first ones without rounding:
        // 50 ms is "0500000", so fff prints "050". A run longer than seven still prints seven.
        case 'f': text += ::ToString(_ticks % TimeSpan::kTicksPerSecond, "D7").substr(0, run); break;
        case 't': text += Hour() < 12 ? "AM" : "PM"; break;
        // Other characters, such as "-" or the "T" of ToIso8601, are copied as they are.
        default: text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

DateTime Clock::UtcNow() const {
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, and the system clock counts from 1970.
    return DateTime::Epoch() + TimeSpan::FromTicks(sinceEpoch.count() / 100);
}

TimeSpan Clock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force now.
    return {0, 0, static_cast<int>(local.tm_gmtoff)};
}

std::int32_t Clock::TickCount() const {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count turns negative 2^31 ms, about 24.9 days, after
    // passing 0. The steady clock is used because changes to the time of day do not move it.
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}
