#pragma once

#include "platform/runtime/runtime.h"

/// The auction house's search filter.
struct AuctionFilter {
    enum class EnchantFilter { All, OnlyEnchant, NotEnchant, Max };

    void ResetAuctionFilter() { *this = {}; }
    /// A range that is switched off is copied as 0 to 0.
    void Copy(const AuctionFilter& other) {
        *this = other;
        if (!_enablePrice) _minPrice = _maxPrice = 0;
        if (!_enableUpgrade) _minUpgrade = _maxUpgrade = 0;
    }

    bool _enablePrice = false;
    std::int64_t _minPrice = 0;
    std::int64_t _maxPrice = 0;
    bool _enableUpgrade = false;
    std::uint8_t _minUpgrade = 0;
    std::uint8_t _maxUpgrade = 0;
    EnchantFilter _enchantFilter = EnchantFilter::All;
};
