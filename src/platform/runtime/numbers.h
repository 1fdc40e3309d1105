#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

/// Truncates toward zero. A value out of range gives the nearest end of the range, and NaN gives 0.
int ToInt32(double value);
std::int64_t ToInt64(double value);
/// Keeps the low 32 bits.
template <std::integral T>
int ToInt32(T value) {
    return static_cast<int>(value);
}
template <std::integral T>
std::int64_t ToInt64(T value) {
    return static_cast<std::int64_t>(value);
}

/// To the nearest integer, a half going to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

[[noreturn]] void ThrowDivisionByZero();

/// Integer division for a divisor that comes from data: it throws where the processor would trap.
template <std::integral A, std::integral B>
auto Divide(A dividend, B divisor) -> decltype(dividend / divisor) {
    if (divisor == 0) ThrowDivisionByZero();
    if constexpr (std::is_signed_v<B>) {
        if (divisor == -1) return -static_cast<decltype(dividend / divisor)>(dividend);
    }
    return dividend / divisor;
}
template <std::integral A, std::integral B>
auto Modulo(A dividend, B divisor) -> decltype(dividend % divisor) {
    return dividend - Divide(dividend, divisor) * divisor;
}

// The strict parsers: blanks around the number and a sign pass; empty text, junk and overflow do not.
// `Try…` answers nothing, the others throw `ParseError`.

std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<int> TryParseInt(std::string_view text);
/// Takes an exponent, "INF", "-INF" and "NaN" too.
std::optional<double> TryParseDouble(std::string_view text);

std::int64_t ParseIntegerIn(std::string_view text, std::int64_t minimum, std::int64_t maximum);
template <std::integral T>
T ParseInteger(std::string_view text) {
    static_assert(sizeof(T) < 8 || std::is_signed_v<T>);
    return static_cast<T>(ParseIntegerIn(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}
inline int ParseInt(std::string_view text) { return ParseInteger<int>(text); }
inline std::int64_t ParseLong(std::string_view text) { return ParseInteger<std::int64_t>(text); }
double ParseDouble(std::string_view text);
inline float ParseFloat(std::string_view text) { return static_cast<float>(ParseDouble(text)); }
