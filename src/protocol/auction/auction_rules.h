#pragma once

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

/// The arithmetic of the auction house that the client and the server must agree on.
namespace AuctionRules {

/// The commission on a price, at a rate in ten-thousandths: computed in double and rounded to the nearest integer,
/// halves to the even neighbour, in 64 bits.
inline std::int64_t Commission(std::int64_t price, std::int64_t rate) {
    const double exact = static_cast<double>(price) * static_cast<double>(rate) / 10000.0;
    const double rounded = exact - std::floor(exact) == 0.5 ? 2.0 * std::round(exact / 2.0) : std::round(exact);
    return static_cast<std::int64_t>(rounded);
}

/// The price of one of `count`, rounded up; none without a count.
inline std::optional<std::int64_t> UnitPrice(std::int64_t price, int count) {
    if (count <= 0) return std::nullopt;
    return price / count + (price % count > 0 ? 1 : 0);
}

/// Whole days from `now` to the end of a registration, at least 1.
inline int DaysLeft(double registeredMs, int periodDays, double nowMs) {
    const double left = registeredMs + periodDays * 86'400'000.0 - nowMs;
    const auto days = static_cast<std::int64_t>(left / 86'400'000.0);
    return static_cast<int>(days < 1 ? 1 : days);
}

/// A bound of the typed price: the market price times a factor, in double, truncated.
inline std::int64_t PriceBound(std::int64_t marketPrice, double factor) {
    return static_cast<std::int64_t>(static_cast<double>(marketPrice) * factor);
}

/// Bit k for grade toggle k, toggle 0 being every grade.
inline std::uint8_t GradeMask(const std::array<bool, 8>& toggles) {
    std::uint8_t mask = 0;
    for (int k = 0; k < 8; ++k)
        if (toggles[k]) mask = static_cast<std::uint8_t>(mask | (1 << k));
    return mask;
}

/// The page that a paging button ("Before", "Minus5", "Next", "Puls5") leads to from `page` of `maxPage`, pages being
/// limited to `lastPage`; 0 where it leads nowhere. "Puls5" may still reach a last page beyond the limit.
inline int PageAfter(std::string_view step, int page, int maxPage, int lastPage) {
    if (step == "Before") return page >= 2 && page <= lastPage + 1 ? page - 1 : 0;
    if (step == "Minus5") return page >= 6 && page <= lastPage + 5 ? page - 5 : page >= 2 ? 1 : 0;
    if (step == "Next") return page + 1 <= maxPage && page + 1 <= lastPage ? page + 1 : 0;
    if (step == "Puls5") return page + 5 <= maxPage && page + 5 <= lastPage ? page + 5 : page != maxPage ? maxPage : 0;
    return 0;
}

}  // namespace AuctionRules
