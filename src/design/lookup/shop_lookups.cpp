/*
 * Reads shop rows from the loaded design tables and narrows the queries by category, promotion and
 * item to what the player may see now. Those queries share one filter, ShownShops, which joins the
 * sale period, the honour band and the step chain; the counts, the last end time and the event
 * tabs build on its result. Lookups by id skip the filter, so they can return an entry that no
 * list shows. Visibility follows the clock, the honour points and the purchase counts in the
 * inventory, so the same call can give another answer later.
 */
#include "design/lookup/shop_lookups.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/shop/design_general_store.h"
#include "design/core/shop/design_shop.h"
#include "design/core/shop/design_shop_event_list.h"
#include "design/core/shop/design_shop_reward.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"

namespace {

constexpr int kMaxShopEventTabs = 2;

// A maximum below 1 switches the band off, and the minimum with it: _needHonor 5 with _maxHonor 0
// still admits honour level 0. Otherwise both ends are inclusive.
bool IsInHonorBand(const DesignShopData& shop, int honorLevel) {
    return shop._maxHonor < 1 || (honorLevel >= shop._needHonor && honorLevel <= shop._maxHonor);
}

/// False for a step that was never bought, even if it needs no purchases.
bool IsShopStepFinished(const DesignShopData& shop) {
    const auto bought = Inventory::Instance().GetShopBuyCountForStep(shop._id);
    return bought && bought->_count >= shop._stepCompleteValue;
}

// A step whose _stepCompleteValue is below 1 never closes by being bought. Later steps also need
// the step before them finished; if that row does not exist, the entry stays hidden. With a value
// of 1 on steps 1 and 2, buying step 1 once closes it and opens step 2.
bool IsOpenShopStep(const DesignShopData& shop) {
    if (shop._stepCompleteValue >= 1 && IsShopStepFinished(shop)) return false;
    if (shop._step <= 1) return true;
    const Shared<DesignShopData> previous = Tables().getShopForStep(shop._stepGroup, shop._step - 1);
    return previous && IsShopStepFinished(*previous);
}

DesignShop::Rows ShownShops(const DesignShop::Rows& shops) {
    // The time and the honour level are read once, so all rows of a list are judged against the
    // same moment.
    const DateTime now = Util::GetCurrentTime();
    const Shared<DesignHonorData> honor = Tables().GetDesignHonorByPoint(GameData::Instance()._honorPoint());
    // Without an honour row the level is 0, which admits just the entries that have no band or
    // whose band starts at 0 or lower.
    const int honorLevel = honor ? honor->_index : 0;
    return RowsWhere(shops, [&](const DesignShopData& shop) {
        return shop.IsActiveTime(now) && IsInHonorBand(shop, honorLevel) && IsOpenShopStep(shop);
    });
}

// An id without an item row counts as not random.
bool IsRandomReward(int itemId) {
    using enum DesignItemData::functionType;
    const Shared<DesignItemData> item = Tables().GetDesignItem(itemId);
    return item && List<DesignItemData::functionType>{gachaCharacter,    gachaMonster,        randomItemSingleMail,
                                                      randomItemAllMail, randomItemSlideMail, randomItemSingleOpen,
                                                      randomItemAllOpen, randomItemSlideOpen}
                       .Contains(item->_useFunctionType);
}

}  // namespace

Shared<DesignShopData> ShopLookups::getShop(int id) { return FindOrLog(TableOf<DesignShop>()._dicDesignShop, id); }

const OrderedMap<int, Shared<DesignShopData>>& ShopLookups::getDesignShopDictionary() {
    return TableOf<DesignShop>()._dicDesignShop;
}

// Scans the rows in table order and returns the first match. A miss is logged as "group,step" and
// gives null, which IsOpenShopStep relies on.
Shared<DesignShopData> ShopLookups::getShopForStep(int stepGroup, int step) {
    Shared<DesignShopData> shop = FirstRow(TableOf<DesignShop>()._rows, [&](const DesignShopData& row) {
        return row._stepGroup == stepGroup && row._step == step;
    });
    if (!shop) NoData(Format("{0},{1}", stepGroup, step));
    return shop;
}

List<Shared<DesignShopData>> ShopLookups::getShopListCategory(int category) {
    return ShownShops(TableOf<DesignShop>().FindShopCategoryList(category));
}

int ShopLookups::getShopListCategoryCount(int category) { return getShopListCategory(category).Count(); }

DateTime ShopLookups::getShopListCategoryLastTime(int category) {
    // This starting value is also the result for a category that shows nothing.
    DateTime last = Util::GetCurrentTime().AddMonths(-1);
    for (const Shared<DesignShopData>& shop : getShopListCategory(category)) last = std::max(last, shop->_endTime);
    return last;
}

List<Shared<DesignShopData>> ShopLookups::getShopListPromotion() {
    // An order below 1 marks a row that is no promotion. The list is not sorted by that number
    // here.
    return ShownShops(
        RowsWhere(TableOf<DesignShop>()._rows, [](const DesignShopData& row) { return row._promotionOrder >= 1; }));
}

OrderedMap<int, Shared<DesignShopData>> ShopLookups::getShopFromItemIdToShopList(int itemId) {
    OrderedMap<int, Shared<DesignShopData>> shops;
    for (const Shared<DesignShopData>& shop :
         ShownShops(FindOrLog(TableOf<DesignShop>()._dicDesignShopFromItemIdToShopList, itemId).Values()))
        shops.Add(shop->_id, shop);
    // The entries went in by the order of the filtered list, so this sort is what gives the rising
    // ids.
    return SortedByKey(shops);
}

bool ShopLookups::CheckShopFromItemIdToShopList(int itemId) {
    // An item that no shop sells is logged here too, though the caller only asks whether there is a source.
    return !ShownShops(FindOrLog(TableOf<DesignShop>()._dicDesignShopFromItemIdToShopList, itemId).Values()).empty();
}

Shared<DesignShopEventListData> ShopLookups::GetShopEventList(int id) {
    return FindOrLog(TableOf<DesignShopEventList>()._designShopEventList, id);
}

List<Shared<DesignShopEventListData>> ShopLookups::GetShopEventList() {
    List<Shared<DesignShopEventListData>> tabs;
    for (const Shared<DesignShopEventListData>& tab : TableOf<DesignShopEventList>()._rows) {
        // The limit applies in table order, before the sort below. If three filled tabs have the
        // orders 3, 2 and 1, the first two are taken and returned as 2, 3. Testing the limit first
        // also spares the shop filter once two tabs are found.
        if (tabs.Count() < kMaxShopEventTabs && getShopListCategoryCount(tab->_shopCategory) >= 1) tabs.Add(tab);
    }
    tabs.SortBy([](const Shared<DesignShopEventListData>& tab) { return tab->_order; });
    return tabs;
}

// A shop without monthly rewards gives an empty map and no log entry; IsFinishShopMonthly tests
// for exactly that.
const OrderedMap<std::uint8_t, Shared<DesignShopRewardData>>& ShopLookups::GetShopMonthly(int shopID) {
    return FindOrNone(TableOf<DesignShopReward>()._dicDesignShopMonthly, shopID);
}

Shared<DesignShopRewardData> ShopLookups::GetShopMonthlyFromDay(int shopID, std::uint8_t day) {
    return FindOrNone(GetShopMonthly(shopID), day);
}

int ShopLookups::GetShopMonthlyCount(int shopID) {
    const auto& days = GetShopMonthly(shopID);
    return days.Count() - (days.Contains(0) ? 1 : 0);
}

bool ShopLookups::IsFinishShopMonthly(int shopID, DateTime startTime, DateTime curTime) {
    // Compares calendar dates, not elapsed hours. With 30 counted days and a purchase on the 1st,
    // the 30th gives 29 and still runs, while the 31st gives 30 and is finished. A shop without
    // monthly rows is finished from the start.
    return GetShopMonthly(shopID).empty() || (curTime.Date() - startTime.Date()).Days() >= GetShopMonthlyCount(shopID);
}

// `data` must not be null. Monthly goods are searched through every day, day 0 included.
bool ShopLookups::isExistGacha(const Shared<DesignShopData>& data) {
    if (data->_functionType == DesignShopData::FunctionType::Montyly) {
        return GetShopMonthly(data->_id).Any(
            [](const Shared<DesignShopRewardData>& day) { return day->_rewardList.Keys().Any(IsRandomReward); });
    }
    if (data->_functionType != DesignShopData::FunctionType::None) return false;
    // _itemType is read as an item id just when there is no package; otherwise the package
    // contents alone decide.
    if (data->_packageItem.empty()) return IsRandomReward(data->_itemType);
    return data->_packageItem.Any(
        [](const DesignShopData::PackageData& content) { return IsRandomReward(content._id); });
}

Shared<DesignGeneralStoreData> ShopLookups::getDesignGeneralStore(int id) {
    return FindOrLog(TableOf<DesignGeneralStore>()._dicDesignGeneralStore, id);
}

const OrderedMap<int, Shared<DesignGeneralStoreData>>& ShopLookups::getDictionaryDesignGeneralStore() {
    return TableOf<DesignGeneralStore>()._dicDesignGeneralStore;
}
