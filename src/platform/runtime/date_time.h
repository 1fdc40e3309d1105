#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : _ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span._ticks = ticks;
        return span;
    }
    // These round to whole milliseconds, and throw on NaN and overflow.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The components, each with the sign of the whole.
    int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return In(kTicksPerDay); }
    double TotalHours() const { return In(kTicksPerHour); }
    double TotalMinutes() const { return In(kTicksPerMinute); }
    double TotalSeconds() const { return In(kTicksPerSecond); }
    double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};

/// A date and time without a zone, in the years 1 to 9999; leaving that range throws.
/// The default, the first instant of year 1, means "no time".
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime MaxValue();
    /// 1970-01-01 00:00.
    static DateTime Epoch();
    static DateTime FromEpochMilliseconds(double milliseconds) { return Epoch().AddMilliseconds(milliseconds); }
    static int DaysInMonth(int year, int month);

    /// The text must match `pattern`, which is made of yyyy, MM, dd, HH, mm, ss, fff and literal characters.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    /// Year, month and day, then as much of the time as is there, with any usual separators. A zone is ignored.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    bool IsSet() const { return _ticks != 0; }
    std::int64_t Ticks() const { return _ticks; }
    double ToEpochMilliseconds() const { return (*this - Epoch()).TotalMilliseconds(); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// From 1.
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// `pattern` takes runs of y, M, d, H, h, m, s and f, "tt", and literal characters.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    std::string ToIso8601() const { return ToString("yyyy-MM-ddTHH:mm:ss.fff"); }

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};
