#pragma once

#include "platform/services/providers.h"

/// One game event: who, when and how often, and five values whose meaning depends on its kind.
class AnalyticsFormat {
public:
    NESTED_ENUM(eType, int, None, schedule, login, login_new, shop = 5, shop_item, generalShop, gold_increase,
                gold_decrease, cash_increase, cash_decrease, event_cash_increase, event_cash_decrease, battle, gacha,
                combine, missionReward, randomBoxReward, eventListReward, create_camp, pub, collection, production,
                itemgacha, Size);

    /// Nothing for a kind on the configured skip list, and for the staff's accounts.
    static std::optional<AnalyticsFormat> GetFormat(eType type, std::int64_t count);
    List<EventParameter> GetParam() const;

    std::string Category;
    std::array<std::string, 5> values{"0", "0", "0", "0", "0"};

private:
    List<EventParameter> _context;
};
