#pragma once

#include <array>
#include <optional>

#include "platform/runtime/runtime.h"

/// Whole millionths, in which the battle tests reach and keeps time wherever the numbers allow; both are exact, so a
/// test in millionths gives the same answer as one in decimals.
constexpr int kMillionthPlaces = 6;
constexpr std::int64_t kMillionth = 1'000'000;

/// `value` in whole millionths, if it has at most six places and stays far inside 64 bits once it is in millionths.
inline std::optional<std::int64_t> InMillionths(Decimal value) {
    // The largest magnitude at each scale that does, and what a whole number at each scale is worth.
    static constexpr auto kLimits = [] {
        std::array<std::uint64_t, kMillionthPlaces + 1> limits{};
        std::uint64_t factor = kMillionth;
        for (auto& limit : limits) {
            limit = (std::uint64_t{1} << 52) / factor;
            factor /= 10;
        }
        return limits;
    }();
    static constexpr std::array<std::int64_t, kMillionthPlaces + 1> kFactors{1'000'000, 100'000, 10'000, 1'000,
                                                                             100,       10,      1};
    const int scale = value.Scale();
    if (scale > kMillionthPlaces || value.Digits() > kLimits[scale]) return std::nullopt;
    const std::int64_t fixed = static_cast<std::int64_t>(value.Digits()) * kFactors[scale];
    return value.IsNegative() ? -fixed : fixed;
}
