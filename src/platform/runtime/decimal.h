#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// A 96-bit integer over a power of ten from 0 to 28: the number type of all arithmetic that must agree with the
/// server. A result that does not fit is rounded half to even; overflow and division by zero throw.
class Decimal {
public:
    using Magnitude = unsigned __int128;
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    template <std::integral T>
    constexpr Decimal(T value) : _low(static_cast<std::uint64_t>(value)) {
        if constexpr (std::is_signed_v<T>) {
            _negative = value < 0;
            if (_negative) _low = 0 - _low;
        }
    }
    /// Keeps 7 significant digits.
    explicit Decimal(float value);
    /// Keeps 15 significant digits.
    explicit Decimal(double value);

    /// `magnitude` / 10^`scale`; both must be in range.
    static constexpr Decimal FromParts(Magnitude magnitude, int scale, bool negative) {
        Decimal value;
        value._low = static_cast<std::uint64_t>(magnitude);
        value._high = static_cast<std::uint32_t>(magnitude >> 64);
        value._scale = static_cast<std::uint8_t>(scale);
        value._negative = negative && magnitude != 0;
        return value;
    }
    static constexpr Decimal MaxValue() { return FromParts((Magnitude{1} << 96) - 1, 0, false); }
    static constexpr Decimal MinValue() { return -MaxValue(); }

    /// Blanks, a sign, digits and a fraction; no exponent.
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal Parse(std::string_view text);

    constexpr Magnitude Digits() const { return Magnitude{_high} << 64 | _low; }
    constexpr int Scale() const { return _scale; }
    constexpr bool IsNegative() const { return _negative; }
    constexpr bool IsPositive() const { return !_negative && !IsZero(); }
    constexpr bool IsZero() const { return _low == 0 && _high == 0; }

    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// With all the places of its scale: 1.50 stays "1.50".
    std::string ToString() const;

    constexpr Decimal operator-() const {
        Decimal negated = *this;
        negated._negative = !_negative && !IsZero();
        return negated;
    }
    friend Decimal operator+(Decimal a, Decimal b) {
        if (b.IsZero() && b._scale <= a._scale) return a;
        return a.AddsSimplyTo(b) ? FromSigned(a.Signed() + b.Signed(), a._scale) : Sum(a, b);
    }
    friend Decimal operator-(Decimal a, Decimal b) {
        return a.AddsSimplyTo(b) ? FromSigned(a.Signed() - b.Signed(), a._scale) : Sum(a, -b);
    }
    friend Decimal operator*(Decimal a, Decimal b) {
        if (a._scale + b._scale > kMaxScale || !a.IsShort() || !b.IsShort()) return Product(a, b);
        return FromParts(Magnitude{a._low} * b._low, a._scale + b._scale, a._negative != b._negative);
    }
    friend Decimal operator/(Decimal a, Decimal b);
    /// Has the sign of `a`.
    friend Decimal operator%(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(Decimal a, Decimal b) {
        if (a._scale == b._scale && a._negative == b._negative) {
            const std::strong_ordering magnitudes = a._high != b._high ? a._high <=> b._high : a._low <=> b._low;
            return a._negative ? 0 <=> magnitudes : magnitudes;
        }
        const bool scaleMatters = a._scale != b._scale && !a.IsZero() && !b.IsZero();
        return scaleMatters || !a.IsShort() || !b.IsShort() ? Order(a, b) : a.Signed() <=> b.Signed();
    }
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    // A battle is mostly arithmetic on short numbers, so the operators deal with those inline and leave the rest to
    // the three general routines.
    constexpr bool IsShort() const { return _high == 0 && _low >> 48 == 0; }
    constexpr std::int64_t Signed() const { return static_cast<std::int64_t>(_negative ? 0 - _low : _low); }
    constexpr bool AddsSimplyTo(Decimal other) const { return _scale == other._scale && IsShort() && other.IsShort(); }
    static constexpr Decimal FromSigned(std::int64_t digits, std::uint8_t scale) {
        Decimal value = digits;
        value._scale = scale;
        return value;
    }
    static Decimal Sum(Decimal a, Decimal b);
    static Decimal Product(Decimal a, Decimal b);
    static std::strong_ordering Order(Decimal a, Decimal b);

    std::uint64_t _low = 0;
    std::uint32_t _high = 0;
    std::uint8_t _scale = 0;
    bool _negative = false;
};

/// `0.1_m` is exactly one tenth.
consteval Decimal operator""_m(const char* literal) {
    Decimal::Magnitude magnitude = 0;
    int scale = 0;
    for (bool inFraction = false; *literal; ++literal) {
        if (*literal == '.') {
            inFraction = true;
        } else if (*literal != '\'') {
            if (*literal < '0' || *literal > '9') throw "a decimal literal has digits and a point only";
            magnitude = magnitude * 10 + (*literal - '0');
            scale += inFraction ? 1 : 0;
        }
    }
    return Decimal::FromParts(magnitude, scale, false);
}

Decimal Truncate(Decimal value);
Decimal Floor(Decimal value);
Decimal Ceiling(Decimal value);
/// Half to even.
Decimal Round(Decimal value, int places = 0);
Decimal RoundAwayFromZero(Decimal value, int places = 0);
inline Decimal Abs(Decimal value) { return value.IsNegative() ? -value : value; }
inline Decimal Min(Decimal a, Decimal b) { return a < b ? a : b; }
inline Decimal Max(Decimal a, Decimal b) { return a >= b ? a : b; }

/// Truncates; throws when the result does not fit.
int ToInt32(Decimal value);
std::int64_t ToInt64(Decimal value);
