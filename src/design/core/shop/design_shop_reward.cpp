/*
 * Reads what a shop entry hands out on each reward day and files the rows by shop id, then by day.
 * Once the shop rows are indexed too, `GlobalCalcData` adds the daily items to the shop table's
 * item lookup.
 */
#include "design/core/shop/design_shop_reward.h"

#include "design/core/column_lists.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"

REGISTER_TABLE(DesignShopReward);

namespace {

// Pairs the two columns by position. An empty item column ends the read early with no rewards, and
// an item listed twice keeps its first count.
OrderedMap<int, int> ReadDayRewards(const RowReader& node) {
    OrderedMap<int, int> rewards;
    if (StrictInts(node, "rewardItemType").empty()) return rewards;
    const List<int> items = node.Refs("rewardItemType", "DesignItem");
    const List<int> counts = StrictInts(node, "rewardItemValue");
    for (int position = 0; position < items.Count(); ++position) rewards.TryAdd(items[position], counts[position]);
    return rewards;
}

}  // namespace

void DesignShopReward::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._shopID = node.Ref("shopId", "DesignShop");
    row._rewardDay = node.Byte("rewardDay");
    row._rewardList = ReadDayRewards(node);
    row._mailID = node.Int("mailId");
}

void DesignShopReward::IndexRow(const Row& row) {
    _dicDesignShopMonthly.GetOrAdd(row->_shopID).Add(row->_rewardDay, row);
}

void DesignShopReward::GlobalCalcData() {
    for (const auto& [shopId, days] : _dicDesignShopMonthly) {
        const Shared<DesignShopData> shop = Tables().getShop(shopId);
        // Rewards whose shop entry is not found are left out of the item lookup.
        if (!shop) continue;
        for (const auto& [day, row] : days) {
            for (const auto& [itemId, count] : row->_rewardList)
                TableOf<DesignShop>().addShopFromItemIdToShopList(itemId, shop);
        }
    }
}
