#pragma once

#include "platform/runtime/runtime.h"

/// 100 %, in the ten-thousandths in which the design data gives every rate.
constexpr int kWhole = 10000;

/// `rate` / 10000. Moving the point is exact and far cheaper than dividing.
inline Decimal Fraction(Decimal rate) { return rate * 0.0001_m; }

/// The part of `value` that `rate` stands for, at most all of it.
inline Decimal CappedShare(Decimal value, Decimal rate) { return value * Fraction(Min(rate, kWhole)); }

inline Decimal RaiseBy(Decimal value, Decimal rate) {
    return rate.IsPositive() ? value + value * Fraction(rate) : value;
}
inline Decimal LowerBy(Decimal value, Decimal rate) {
    return rate.IsPositive() ? value - CappedShare(value, rate) : value;
}

/// What a multiplier adds: 12000 gives 2000, and 10000 or less nothing.
inline int Excess(int multiplier) { return std::max(multiplier, kWhole) - kWhole; }
/// A rate with a negative value counted as nothing.
inline int PositivePart(int rate) { return std::max(0, rate); }
