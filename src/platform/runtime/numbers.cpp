/*
 * Turns doubles into integers without a cast that could go out of range, and text into numbers by
 * strict rules. The rounding functions first settle on a whole double and then pass through
 * `Saturate`. The parsers rest on `TryParseNumber`, which accepts a text only when all of it is
 * consumed, and the throwing ones add an error message to the result of a `Try…` function.
 */
#include "platform/runtime/numbers.h"

#include <charconv>
#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace {

template <class T>
T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer becomes 2^63 as a double, one too many, so `>=` has to catch that
    // value before the cast, which would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(value);
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus, and so fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

int ToInt32(double value) { return Saturate<int>(value); }
std::int64_t ToInt64(double value) { return Saturate<std::int64_t>(value); }
int RoundToInt(double value) { return ToInt32(std::nearbyint(value)); }
int FloorToInt(double value) { return ToInt32(std::floor(value)); }
int CeilToInt(double value) { return ToInt32(std::ceil(value)); }

void ThrowDivisionByZero() { throw Error("Division by zero"); }

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    // Nearly every number of a table is a few plain digits.
    constexpr std::size_t kSafeDigits = 18;
    // Eighteen digits reach at most 10^18 - 1, below the 64-bit limit of about 9.2 * 10^18, so the
    // loop cannot overflow.
    if (text.empty() || text.size() > kSafeDigits) return TryParseNumber<std::int64_t>(text);
    std::int64_t value = 0;
    for (const char character : text) {
        // A sign, a blank or junk starts over in the full parser, which decides.
        if (character < '0' || character > '9') return TryParseNumber<std::int64_t>(text);
        value = value * 10 + (character - '0');
    }
    return value;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }

std::optional<double> TryParseDouble(std::string_view text) {
    const auto value = TryParseNumber<double>(text);
    // `from_chars` also takes spellings such as "inf" or "nan", so a result that is not finite
    // passes only for the three exact texts.
    if (!value || std::isfinite(*value)) return value;
    text = Trim(text);
    return text == "INF" || text == "-INF" || text == "NaN" ? value : std::nullopt;
}

std::int64_t ParseIntegerIn(std::string_view text, std::int64_t minimum, std::int64_t maximum) {
    const auto value = TryParseLong(text);
    if (value && *value >= minimum && *value <= maximum) return *value;
    throw ParseError(Format("\"{0}\" is not an integer from {1} to {2}", text, minimum, maximum));
}

double ParseDouble(std::string_view text) {
    if (const auto value = TryParseDouble(text)) return *value;
    throw ParseError(Format("\"{0}\" is not a number", text));
}
