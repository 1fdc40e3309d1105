#pragma once

#include "platform/runtime/runtime.h"

/// The extra currencies: the five essences, medals and whatever else the server lists.
class Currency {
public:
    NESTED_ENUM(eCurrency, int, none, essence1, essence2, essence3, essence4, essence5, medal, max, currencyNum = 200);

    void SetCurrency(const List<std::int64_t>& data) { _currency = data; }
    /// A type that the server did not list is ignored.
    void SetCurrency(int type, std::int64_t value);
    void SetCurrency(eCurrency type, std::int64_t value) { SetCurrency(static_cast<int>(type), value); }
    std::int64_t GetCurrency(int type) const { return _currency.Get(type - 1); }
    std::int64_t GetCurrency(eCurrency type) const { return GetCurrency(static_cast<int>(type)); }

    static std::string GetCurrencySpriteName(eCurrency type);

    List<std::int64_t> _currency;  // Position 0 holds type 1.
};

/// The design ids that stand for currencies in reward and cost lists.
struct CurrencyId {
    static constexpr int kGold = 1;
    static constexpr int kEventCash = 2;
    static constexpr int kActionPoint = 3;
    static constexpr int kPvpActionPoint = 4;
    static constexpr int kDimensionTicket = 5;
    static constexpr int kExploreActionPoint = 6;
    static constexpr int kDimensionCubeAP = 7;
    static constexpr int kDimensionAP = 8;
    static constexpr int kCash = 9;
    static constexpr int kFirstExtra = 201;
    static constexpr int kGuildMedal = 207;
    static constexpr int kLastExtra = 210;

    static constexpr bool IsExtra(int id) { return id >= kFirstExtra && id <= kLastExtra; }
    static constexpr int ExtraType(int id) { return id - static_cast<int>(Currency::eCurrency::currencyNum); }
};
