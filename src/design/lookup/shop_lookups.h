#pragma once

#include "platform/runtime/runtime.h"

struct DesignGeneralStoreData;
struct DesignShopData;
struct DesignShopEventListData;
struct DesignShopRewardData;

/// The registry's lookups for the shops. An entry is shown while it is on sale, the player's honour is within its
/// band, and it is the open step of its chain.
class ShopLookups {
public:
    static Shared<DesignShopData> getShop(int id);
    static const OrderedMap<int, Shared<DesignShopData>>& getDesignShopDictionary();
    static Shared<DesignShopData> getShopForStep(int stepGroup, int step);

    // The entries that are shown now.
    static List<Shared<DesignShopData>> getShopListCategory(int category);
    static int getShopListCategoryCount(int category);
    /// The latest end of sale, but no earlier than a month ago.
    static DateTime getShopListCategoryLastTime(int category);
    static List<Shared<DesignShopData>> getShopListPromotion();
    /// By rising shop id.
    static OrderedMap<int, Shared<DesignShopData>> getShopFromItemIdToShopList(int itemId);
    static bool CheckShopFromItemIdToShopList(int itemId);

    static Shared<DesignShopEventListData> GetShopEventList(int id);
    /// The first two event tabs that have something to show, in their display order.
    static List<Shared<DesignShopEventListData>> GetShopEventList();

    /// Day to reward.
    static const OrderedMap<std::uint8_t, Shared<DesignShopRewardData>>& GetShopMonthly(int shopID);
    static Shared<DesignShopRewardData> GetShopMonthlyFromDay(int shopID, std::uint8_t day);
    /// Day 0, the purchase itself, does not count.
    static int GetShopMonthlyCount(int shopID);
    static bool IsFinishShopMonthly(int shopID, DateTime startTime, DateTime curTime);

    /// True when the goods hold a random reward.
    static bool isExistGacha(const Shared<DesignShopData>& data);

    static Shared<DesignGeneralStoreData> getDesignGeneralStore(int id);
    static const OrderedMap<int, Shared<DesignGeneralStoreData>>& getDictionaryDesignGeneralStore();
};
