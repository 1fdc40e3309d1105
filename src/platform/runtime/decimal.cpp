#include "platform/runtime/decimal.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace {

using U64 = std::uint64_t;
using U128 = Decimal::Magnitude;

constexpr U128 kMaxDigits = Decimal::MaxValue().Digits();
/// The largest power of ten in 64 bits.
constexpr int kLimbPlaces = 19;
/// The places by which a short number can move and still be added to another in 64 bits.
constexpr int kShortShift = 4;

constexpr auto kPowersOfTen = [] {
    std::array<U128, 39> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

/// The largest magnitude that has room for n more places.
constexpr auto kRoomLimits = [] {
    std::array<U128, 31> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) limits[i] = kMaxDigits / kPowersOfTen[i];
    return limits;
}();
/// The same within 128 bits, for every difference of two scales.
constexpr auto kWideRoomLimits = [] {
    std::array<U128, Decimal::kMaxScale + 1> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) limits[i] = ~U128{0} / kPowersOfTen[i];
    return limits;
}();

[[noreturn]] void ThrowOverflow() { throw Error("Decimal overflow"); }

int BitLength(U128 value) {
    const auto high = static_cast<U64>(value >> 64);
    return high ? 64 + std::bit_width(high) : std::bit_width(static_cast<U64>(value));
}

/// The quotient and the remainder; the quotient may take all 128 bits.
struct ShortDivision {
    U128 quotient;
    U64 remainder;
};

ShortDivision DivideShort(U128 dividend, U64 divisor) {
    const auto high = static_cast<U64>(dividend >> 64);
    const auto low = static_cast<U64>(dividend);
#if defined(__x86_64__)
    // The library's routine makes the same two divisions after a call and tests of its own.
    U64 upper = 0;
    U64 carry = high;
    if (high >= divisor) {
        upper = high / divisor;
        carry = high % divisor;
    }
    U64 lower = 0;
    U64 remainder = 0;
    asm("divq %[divisor]" : "=a"(lower), "=d"(remainder) : "a"(low), "d"(carry), [divisor] "r"(divisor));
    return {U128{upper} << 64 | lower, remainder};
#else
    const U128 quotient = dividend / divisor;
    return {quotient, static_cast<U64>(dividend - quotient * divisor)};
#endif
}

struct LongDivision {
    U128 quotient;
    U128 remainder;
};

/// In hardware wherever the divisor is short.
LongDivision Divide(U128 dividend, U128 divisor) {
    if (divisor >> 64 == 0) {
        const auto [quotient, remainder] = DivideShort(dividend, static_cast<U64>(divisor));
        return {quotient, remainder};
    }
    const U128 quotient = dividend / divisor;
    return {quotient, dividend - quotient * divisor};
}

/// By 10^`places`. A power beyond 64 bits divides in two short steps, each in hardware.
LongDivision DivideByPowerOfTen(U128 digits, int places) {
    if (places <= kLimbPlaces) {
        const auto [quotient, remainder] = DivideShort(digits, static_cast<U64>(kPowersOfTen[places]));
        return {quotient, remainder};
    }
    const auto [upper, low] = DivideShort(digits, static_cast<U64>(kPowersOfTen[kLimbPlaces]));
    const auto [quotient, high] = DivideShort(upper, static_cast<U64>(kPowersOfTen[places - kLimbPlaces]));
    return {quotient, U128{high} * kPowersOfTen[kLimbPlaces] + low};
}

/// A lower bound of the decimal places that `bits` bits hold.
int PlacesIn(int bits) { return bits * 1233 >> 12; }

/// An intermediate result of up to 192 bits.
struct Wide {
    U128 low = 0;
    U64 high = 0;

    static Wide Product(U128 a, U128 b) {
        const U128 lows = U128{static_cast<U64>(a)} * static_cast<U64>(b);
        const U128 middle = (a >> 64) * static_cast<U64>(b) + (b >> 64) * static_cast<U64>(a) + (lows >> 64);
        return {middle << 64 | static_cast<U64>(lows), static_cast<U64>((a >> 64) * (b >> 64) + (middle >> 64))};
    }

    int Bits() const { return high ? 128 + std::bit_width(high) : BitLength(low); }
    bool Fits() const { return high == 0 && low <= kMaxDigits; }
    Wide operator+(Wide other) const { return {low + other.low, high + other.high + (low + other.low < low)}; }
    Wide operator-(Wide other) const { return {low - other.low, high - other.high - (low < other.low)}; }
    std::strong_ordering operator<=>(const Wide& other) const {
        return high != other.high ? high <=> other.high : low <=> other.low;
    }

    /// Returns the remainder.
    U64 DivideBy(U64 divisor) {
        if (high == 0) {
            const U128 quotient = low / divisor;
            return static_cast<U64>(std::exchange(low, quotient) - quotient * divisor);
        }
        const U128 upper = U128{high} << 64 | low >> 64;
        const U128 upperQuotient = upper / divisor;
        const U128 lower = (upper - upperQuotient * divisor) << 64 | static_cast<U64>(low);
        const U128 lowerQuotient = lower / divisor;
        high = static_cast<U64>(upperQuotient >> 64);
        low = upperQuotient << 64 | lowerQuotient;
        return static_cast<U64>(lower - lowerQuotient * divisor);
    }
};

/// Drops as few places as it takes to fit, rounding half to even. `inexact` says that more lay beyond `value`.
Decimal Fit(Wide value, int scale, bool negative, bool inexact = false) {
    U64 remainder = 0;
    U64 half = 1;
    while (!value.Fits() || scale > Decimal::kMaxScale) {
        const int needed = std::max(PlacesIn(value.Bits() - 97) + 1, scale - Decimal::kMaxScale);
        const int places = std::clamp(needed, 1, kLimbPlaces);
        if (places > scale) ThrowOverflow();
        inexact |= remainder != 0;
        remainder = value.DivideBy(static_cast<U64>(kPowersOfTen[places]));
        half = static_cast<U64>(kPowersOfTen[places]) / 2;
        scale -= places;
    }
    if (remainder > half || (remainder == half && (inexact || (value.low & 1)))) {
        if (++value.low > kMaxDigits) return Fit(value, scale, negative, true);
    }
    return Decimal::FromParts(value.low, scale, negative);
}

Wide AtScale(Decimal value, int scale) {
    if (scale == value.Scale()) return {value.Digits()};
    return Wide::Product(value.Digits(), kPowersOfTen[scale - value.Scale()]);
}

/// The inverse of an odd number modulo 2^bits: `odd * InverseOf(odd) == 1`.
template <class Digits>
constexpr Digits InverseOf(Digits odd) {
    Digits inverse = odd;  // Right in its lowest three bits, and each step doubles them.
    for (int step = 0; step < 6; ++step) inverse *= 2 - odd * inverse;
    return inverse;
}

template <int kPlaces, class Digits>
void StripZeros(Digits& digits, int& scale) {
    // A multiple of 10^n is a multiple of 2^n, which is cheap to rule out, and of 5^n. Times the inverse of 5^n, a
    // multiple of 5^n gives its quotient and any other number a larger one, so no division is made.
    constexpr auto kFive = static_cast<Digits>(kPowersOfTen[kPlaces] >> kPlaces);
    constexpr Digits kInverse = InverseOf(kFive);
    constexpr Digits kLargestQuotient = static_cast<Digits>(~Digits{0}) / kFive;
    if (scale < kPlaces || digits % (Digits{1} << kPlaces) != 0) return;
    const Digits quotient = static_cast<Digits>((digits >> kPlaces) * kInverse);
    if (quotient > kLargestQuotient) return;
    digits = quotient;
    scale -= kPlaces;
}

template <class Digits>
Decimal WithoutTrailingZeros(Digits digits, int scale, bool negative) {
    StripZeros<16>(digits, scale);
    StripZeros<8>(digits, scale);
    StripZeros<4>(digits, scale);
    StripZeros<2>(digits, scale);
    StripZeros<1>(digits, scale);
    return Decimal::FromParts(digits, scale, negative);
}

Decimal WithoutTrailingZeros(Decimal value) {
    return WithoutTrailingZeros(value.Digits(), value.Scale(), value.IsNegative());
}

int RoomIn(U128 digits) {
    const int places = PlacesIn(96 - BitLength(digits));
    return digits <= kRoomLimits[places + 1] ? places + 1 : places;
}

/// Scales in double precision, as the server's runtime does, so that near-halves round the same way.
Decimal FromReal(double value, int significant) {
    if (!std::isfinite(value)) ThrowOverflow();
    int exponent = 0;
    double digits = std::abs(value);
    std::frexp(digits, &exponent);
    if (value == 0 || exponent < -94) return {};
    if (exponent > 96) ThrowOverflow();

    int scale = std::min(significant - 1 - (exponent * 19728 >> 16), Decimal::kMaxScale);
    if (scale >= 0) {
        digits *= static_cast<double>(kPowersOfTen[scale]);
    } else if (scale != -1 || digits >= static_cast<double>(kPowersOfTen[significant])) {
        digits /= static_cast<double>(kPowersOfTen[-scale]);
    } else {
        scale = 0;
    }
    if (digits < static_cast<double>(kPowersOfTen[significant - 1]) && scale < Decimal::kMaxScale) {
        digits *= 10;
        ++scale;
    }
    const auto rounded = static_cast<U64>(std::nearbyint(digits));
    if (scale < 0) return Fit(Wide::Product(rounded, kPowersOfTen[-scale]), 0, value < 0);
    return WithoutTrailingZeros(rounded, scale, value < 0);
}

/// `roundsUp` is asked with the kept digits, the dropped ones, and one half in the dropped ones' terms.
template <class Rule>
Decimal DropPlaces(Decimal value, int places, Rule roundsUp) {
    if (places < 0) throw Error("Rounding to a negative number of places");
    if (value.Scale() <= places) return value;
    const U128 unit = kPowersOfTen[value.Scale() - places];
    const auto [kept, dropped] = DivideByPowerOfTen(value.Digits(), value.Scale() - places);
    return Decimal::FromParts(kept + roundsUp(kept, dropped, unit / 2), places, value.IsNegative());
}

template <class T>
T ToInteger(Decimal value) {
    const U128 whole = Truncate(value).Digits();
    if (whole > U128{std::numeric_limits<T>::max()} + value.IsNegative()) ThrowOverflow();
    return static_cast<T>(value.IsNegative() ? -whole : whole);
}

/// Compares the magnitudes of `lower`, of the smaller scale or the same, and `higher` at the larger scale. Raised
/// past 128 bits a magnitude is larger than any of 96, so the product is made only where it fits.
std::strong_ordering OrderOfMagnitudes(Decimal lower, Decimal higher) {
    const int places = higher.Scale() - lower.Scale();
    if (places == 0) return lower.Digits() <=> higher.Digits();
    if (lower.Digits() > kWideRoomLimits[places]) return std::strong_ordering::greater;
    return lower.Digits() * kPowersOfTen[places] <=> higher.Digits();
}

}  // namespace

Decimal::Decimal(float value) : Decimal(FromReal(value, 7)) {}
Decimal::Decimal(double value) : Decimal(FromReal(value, 15)) {}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    U128 digits = 0;
    int scale = 0;
    bool inFraction = false, hasDigit = false, inexact = false;
    for (const char character : text) {
        if (character == '.' && !std::exchange(inFraction, true)) continue;
        if (character < '0' || character > '9') return std::nullopt;
        hasDigit = true;
        if (digits < kPowersOfTen[36] && scale < 36) {
            digits = digits * 10 + (character - '0');
            scale += inFraction;
        } else {
            inexact |= character != '0';
        }
    }
    if (!hasDigit) return std::nullopt;
    try {
        return Fit({digits}, scale, negative, inexact);
    } catch (const Error&) {
        return std::nullopt;
    }
}

Decimal Decimal::Parse(std::string_view text) {
    if (const auto value = TryParse(text)) return *value;
    throw ParseError("\"" + std::string(text) + "\" is not a decimal number");
}

double Decimal::ToDouble() const {
    const double digits = static_cast<double>(_low) + static_cast<double>(_high) * 0x1p64;
    const double value = digits / static_cast<double>(kPowersOfTen[_scale]);
    return _negative ? -value : value;
}

std::string Decimal::ToString() const {
    std::string text;
    int place = 0;
    for (U128 digits = Digits(); digits != 0 || place <= _scale; digits /= 10) {
        text += static_cast<char>('0' + digits % 10);
        if (++place == _scale) text += '.';
    }
    if (_negative) text += '-';
    return {text.rbegin(), text.rend()};
}

/// Both magnitudes at the larger scale, when the one of the smaller scale still has room for the places it moves by:
/// a long rate and a short step, mostly. Both are then within 96 bits.
std::optional<std::pair<U128, U128>> AlignedNarrow(Decimal a, Decimal b, int scale) {
    const Decimal& lower = a.Scale() < b.Scale() ? a : b;
    const int places = scale - lower.Scale();
    if (places >= std::ssize(kRoomLimits) || lower.Digits() > kRoomLimits[places]) return std::nullopt;
    const U128 raised = lower.Digits() * kPowersOfTen[places];
    return &lower == &a ? std::pair{raised, b.Digits()} : std::pair{a.Digits(), raised};
}

Decimal Decimal::Sum(Decimal a, Decimal b) {
    const int scale = std::max(a.Scale(), b.Scale());
    if (a.IsShort() && b.IsShort() && std::abs(a.Scale() - b.Scale()) <= kShortShift) {
        const auto aligned = [scale](Decimal value) {
            return value.Signed() * static_cast<std::int64_t>(kPowersOfTen[scale - value.Scale()]);
        };
        return FromSigned(aligned(a) + aligned(b), scale);
    }
    if (const auto narrow = AlignedNarrow(a, b, scale)) {
        // Each below 2^96, so the sum stays inside 128 bits.
        const auto [x, y] = *narrow;
        const bool sameSign = a.IsNegative() == b.IsNegative();
        const bool aLeads = sameSign || x >= y;
        const U128 sum = sameSign ? x + y : aLeads ? x - y : y - x;
        const bool negative = (aLeads ? a : b).IsNegative();
        return sum <= kMaxDigits ? Decimal::FromParts(sum, scale, negative) : Fit({sum}, scale, negative);
    }
    const Wide x = AtScale(a, scale), y = AtScale(b, scale);
    const bool aLeads = a.IsNegative() == b.IsNegative() || x >= y;
    const Wide sum = a.IsNegative() == b.IsNegative() ? x + y : aLeads ? x - y : y - x;
    const bool negative = (aLeads ? a : b).IsNegative();
    return sum.Fits() ? Decimal::FromParts(sum.low, scale, negative) : Fit(sum, scale, negative);
}

Decimal Decimal::Product(Decimal a, Decimal b) {
    const Wide product = Wide::Product(a.Digits(), b.Digits());
    const int scale = a.Scale() + b.Scale();
    const bool negative = a.IsNegative() != b.IsNegative();
    if (product.Fits() && scale <= Decimal::kMaxScale) return Decimal::FromParts(product.low, scale, negative);
    if (product.high == 0) {
        // Most products that do not fit lose their extra places in one division, as `Fit` would drop them.
        const int places =
            std::clamp(std::max(PlacesIn(BitLength(product.low) - 97) + 1, scale - Decimal::kMaxScale), 1, kLimbPlaces);
        const auto power = static_cast<U64>(kPowersOfTen[places]);
        const auto [kept, dropped] = DivideShort(product.low, power);
        const U128 rounded = kept + (dropped > power / 2 || (dropped == power / 2 && (kept & 1)) ? 1 : 0);
        if (places <= scale && scale - places <= Decimal::kMaxScale && rounded <= kMaxDigits)
            return Decimal::FromParts(rounded, scale - places, negative);
    }
    return Fit(product, scale, negative);
}

Decimal operator/(Decimal a, Decimal b) {
    if (b.IsZero()) ThrowDivisionByZero();
    const bool negative = a.IsNegative() != b.IsNegative();
    const U128 divisor = b.Digits();
    auto [quotient, remainder] = Divide(a.Digits(), divisor);
    int scale = a.Scale() - b.Scale();
    if (remainder == 0 && scale >= 0) return Decimal::FromParts(quotient, scale, negative);

    // Long division. The first step is short, since most divisors are rates that divide within a few places.
    const int longestStep = PlacesIn(128 - BitLength(divisor));
    for (int step = 8; remainder != 0 || scale < 0; step = longestStep) {
        const int places = std::min({step, RoomIn(quotient), Decimal::kMaxScale - scale});
        if (places == 0) break;
        remainder *= kPowersOfTen[places];
        const auto [next, left] = Divide(remainder, divisor);
        remainder = left;
        quotient = quotient * kPowersOfTen[places] + next;
        scale += places;
        if (quotient > kMaxDigits) return WithoutTrailingZeros(Fit({quotient}, scale, negative, remainder != 0));
    }
    if (scale < 0) ThrowOverflow();
    if (remainder * 2 > divisor || (remainder * 2 == divisor && (quotient & 1))) ++quotient;
    if (quotient >> 64 == 0) return WithoutTrailingZeros(static_cast<U64>(quotient), scale, negative);
    if (quotient <= kMaxDigits) return WithoutTrailingZeros(quotient, scale, negative);
    return WithoutTrailingZeros(Fit({quotient}, scale, negative, true));
}

Decimal operator%(Decimal a, Decimal b) {
    if (b.IsZero()) ThrowDivisionByZero();
    if (Abs(a) < Abs(b)) return a;
    const int scale = std::max(a.Scale(), b.Scale());
    const U128 divisor = AtScale(b, scale).low;
    U128 remainder = a.Digits() % divisor;
    for (int place = a.Scale(); place < scale; ++place) remainder = remainder * 10 % divisor;
    return Decimal::FromParts(remainder, scale, a.IsNegative());
}

std::strong_ordering Decimal::Order(Decimal a, Decimal b) {
    if (a.IsNegative() != b.IsNegative()) return b.IsNegative() <=> a.IsNegative();
    // Of the same sign, and so neither negative when one is zero.
    if (a.IsZero() || b.IsZero()) return b.IsZero() <=> a.IsZero();
    const std::strong_ordering magnitudes =
        a.Scale() <= b.Scale() ? OrderOfMagnitudes(a, b) : 0 <=> OrderOfMagnitudes(b, a);
    return a.IsNegative() ? 0 <=> magnitudes : magnitudes;
}

Decimal Truncate(Decimal value) {
    return DropPlaces(value, 0, [](U128, U128, U128) { return false; });
}

Decimal Floor(Decimal value) {
    return DropPlaces(value, 0, [&](U128, U128 dropped, U128) { return dropped != 0 && value.IsNegative(); });
}

Decimal Ceiling(Decimal value) { return -Floor(-value); }

Decimal Round(Decimal value, int places) {
    return DropPlaces(value, places, [](U128 kept, U128 dropped, U128 half) { return dropped + (kept & 1) > half; });
}

Decimal RoundAwayFromZero(Decimal value, int places) {
    return DropPlaces(value, places, [](U128, U128 dropped, U128 half) { return dropped >= half; });
}

int ToInt32(Decimal value) { return ToInteger<int>(value); }
std::int64_t ToInt64(Decimal value) { return ToInteger<std::int64_t>(value); }
