#pragma once

#include "platform/runtime/runtime.h"

/// The client's clock, calendar keys, random numbers and small helpers.
///
/// All times are server times, UTC+9. A wire time counts the milliseconds since 1970 on that same clock, so it runs
/// nine hours ahead of Unix time; a wire time below 1 means no time.
namespace Util {

inline constexpr std::string_view kDesignDateFormat = "yyyy-MM-dd HH:mm";
/// The hours between which the arena ranking is calculated on the last day of a season.
inline constexpr int _RankStartHour = 1;
inline constexpr int _RankEndHour = 3;

// The clock.
DateTime GetCurrentTime();
std::string gettimestamp();
int GetTickCount();
/// Seconds between two tick readings.
float GetElapsedTickTime(int tickTime_Start, int tickTime_End);

// Wire times.
std::int64_t gettimeof64bit();
double gettimeof64bit(DateTime time);
DateTime gettimeof64bit(double time);
/// Whole seconds from now to a wire time; negative once it has passed.
int GetEventTime(std::int64_t eventTime);

// An empty format stands for "yyyy-MM-dd HH:mm:ss".
std::string DateTimeToString(DateTime time, std::string_view format = {});
bool StringToDateTime(std::string_view strTime, DateTime& result, std::string_view format = {});

// Calendar keys: 20240131 for a day, 202401 for a month, 202405 for a week. Week 1 is a year's first full week.
// `hour` is the configured hour of a weekly change, and `dayOfWeek` starts the week (Sunday is 0).
int getyearmonthday(DateTime time = GetCurrentTime());
int getyearmonth(DateTime time = GetCurrentTime());
inline int getmonthofyear(DateTime time = GetCurrentTime()) { return getyearmonth(time); }
int getweekofyear(DateTime time = GetCurrentTime());
int getweekofyear(int hour, int dayOfWeek);
int getweekofyear(DateTime time, int hour, int dayOfWeek);
int getnextweekofyear(int hour = 24);
int getprevweekofyear();
int getprevweekofyear(int weekOfYear);

/// The start of the day of `time`, plus 24 - `hour` hours.
DateTime gettimeoftruncate(DateTime time, int hour);
bool isRankCalcTime(DateTime pvpEnd);
/// True at most once in two minutes while the ranking is being calculated.
bool isRefreshRankTime(DateTime pvpEnd, DateTime& refreshTime);

// Random numbers. Upper bounds are exclusive, and an empty range gives its lower bound.
int Next();
int Next(int maxValue);
int Next(int minValue, int maxValue);
/// The position of a weight drawn in proportion to its size; 0 when all are 0.
int getRandomSeedValue(const List<int>& dataList);

/// The first of `rows` whose running sum of `weight` exceeds `roll`, or an empty value.
template <class Row, class Weight>
Row PickAt(const List<Row>& rows, Weight weight, int roll) {
    int sum = 0;
    for (const Row& row : rows) {
        sum += std::invoke(weight, row);
        if (roll < sum) return row;
    }
    return Row{};
}

/// One of `rows` drawn by weight, as in `PickWeighted(rows, &Data::_seed)`; an empty value when all weigh 0.
template <class Row, class Weight>
Row PickWeighted(const List<Row>& rows, Weight weight) {
    int total = 0;
    for (const Row& row : rows) total += std::invoke(weight, row);
    return total > 0 ? PickAt(rows, weight, Next(total)) : Row{};
}

// Numbers.
std::string sha256_hash(std::string_view value);
inline int getdoubletoint(double value) { return ToInt32(value); }
inline float CalcPercent(float fCur, float fTotal) { return fCur / fTotal * 100.0f; }
float CalcPercent(int nCur, int nTotal);
std::optional<Decimal> ToNullableDecimal(std::string_view val);

// Bit sets. Position 0 is no bit and position p is bit p - 1, up to 8 in a byte and up to 16 in an int.
bool isBit(std::uint8_t value, int pos);
bool isBit(int value, int pos);
std::uint8_t setBit(std::uint8_t value, int pos);
int setBit(int value, int pos);
std::uint8_t resetBit(std::uint8_t value, int pos);
int resetBit(int value, int pos);
inline int GetBitToInt(int nIndex) { return 1 << (nIndex & 31); }
inline bool GetIntToBit(int nBits, int nIndex) { return (nBits & GetBitToInt(nIndex)) != 0; }
std::string ToBinString(int value, int strLength, char zeroChar = '0', int sepGap = 0, std::string_view sepStr = {});

// Named enumerations.
template <class E>
int GetEnumCount() {
    return EnumValues<E>().Count();
}
/// The value with exactly that name, or the zero value.
template <class E>
E FindEnumValue(std::string_view str) {
    return TryParseEnum<E>(str).value_or(E{});
}

// Paths, with either kind of slash. A piece that the path lacks is empty.
std::string ProjectBasePath(std::string_view RelativePathName);
std::string GetFilePath(std::string_view filePathName);
std::string GetFileName(std::string_view filePathName);
std::string GetFileExt(std::string_view filePathName);
std::string GetPureFileName(std::string_view filePathName);

// Links and the device.
std::string EscapeURL(std::string_view str);
void OpenEmail(std::string_view strAddress, std::string_view strSubject, std::string_view strBody);
std::string GetVersion();
inline std::string GetVersionNumber() { return GetVersion(); }
std::string GetEngineVersion();
bool IsNetworkOnline();
bool IsTablet(int screenWidth, int screenHeight, float dpi);
float GetiOSVersion();
bool IsMouseCursorPlatform();
/// Schedules the local notifications and quits. Defined with the application, so the rules cannot call it.
void GameQuit();

}  // namespace Util
