/*
 * Records shop purchases, free gacha pulls and monthly packages, and works out from them what is
 * available now. Full lists replace what is held, while single entries update it by id. Raw times
 * are mostly converted when stored; free pulls keep the raw milliseconds until they are compared.
 * A purchase count whose period has run out is reset when it is read.
 */
#include "state/inventory.h"

#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/shop.h"
#include "state/union_manager.h"

namespace {

using FreePulls = OrderedMap<int, Shared<GetGachaFreeTimeParamOutputData>>;

void NoteFreePull(FreePulls& pulls, int gachaId, double time) {
    // A reference to the slot in the map, so assigning to it below stores the new record. A known
    // id keeps its record and only gets a new time.
    auto& pull = pulls.GetOrAdd(gachaId);
    if (!pull) pull = MakeShared<GetGachaFreeTimeParamOutputData>();
    pull->_gachaId = gachaId;
    pull->_buyTime = time;
}

void ReplaceFreePulls(FreePulls& pulls, const List<GetGachaFreeTimeParamOutputData>& list) {
    pulls.Clear();
    for (const auto& pull : list) NoteFreePull(pulls, pull._gachaId, pull._buyTime);
}

}  // namespace

void Inventory::AddCharacterGachaFreeTime(const List<GetGachaFreeTimeParamOutputData>& list) {
    ReplaceFreePulls(_gachaFreeTimeList, list);
}

void Inventory::AddCharacterGachaFreeTime(int gachaID, double buyTime) {
    NoteFreePull(_gachaFreeTimeList, gachaID, buyTime);
}

void Inventory::AddItemGachaFreeTime(const List<GetGachaFreeTimeParamOutputData>& list) {
    ReplaceFreePulls(_itemGachaFreeTimeList, list);
}

void Inventory::AddItemGachaFreeTime(int gachaID, double buyTime) {
    NoteFreePull(_itemGachaFreeTimeList, gachaID, buyTime);
}

// Without a cool time the gacha is never free. With one, it is free if no pull is recorded or if
// enough time has passed since the last.
bool Inventory::isFreeGacha(int gachaID, bool isItemGacha) const {
    using Bonus = UnionManager::FunctionType;
    const std::optional<int> coolTime = Hooks::Queries().GetFreeGachaCoolTime(gachaID, isItemGacha);
    if (!coolTime) return false;
    const auto lastPull = isItemGacha ? GetItemGachaFreeTime(gachaID) : GetCharacterGachaFreeTime(gachaID);
    if (!lastPull) return *coolTime > 0;
    // The pull time is held as epoch milliseconds, while the cool time is compared in seconds.
    const TimeSpan elapsed = Util::GetCurrentTime() - DateTime::FromEpochMilliseconds(lastPull->_buyTime);
    // The union bonus is applied to the cool time first. If that gives 3600, a pull 3599 seconds
    // ago is too recent and one 3600 seconds ago is enough.
    return ToInt64(elapsed.TotalSeconds()) >=
           UnionManager::CalcUnionValue(*coolTime, isItemGacha ? Bonus::Free_ItemGacha_Time : Bonus::Free_Gacha_Time);
}

void Inventory::AddShopBuyCount(const List<Shared<GetShopBuyCountData>>& list) {
    _shopBuyCountList.Clear();
    for (const auto& data : list) SetShopBuyCount(data);
}

void Inventory::SetShopBuyCount(Shared<GetShopBuyCountData> data) {
    // GetShopBuyCount compares _limitTime, so it has to be filled before the record is stored.
    data->_limitTime = Util::gettimeof64bit(data->_limitTimeDouble);
    _shopBuyCountList.Set(data->_shopId, data);
}

Shared<GetShopBuyCountData> Inventory::GetShopBuyCount(int shopId) const {
    auto bought = _shopBuyCountList.Get(shopId);
    const auto shop = bought ? Tables().getShop(shopId) : nullptr;
    // Null covers both a shop with no recorded purchase and one that the design table does not
    // know.
    if (!shop) return {};
    const DateTime now = Util::GetCurrentTime();
    // Only the TimeCount type resets here. The record is shared with the map, so the reset lasts
    // beyond this call.
    if (shop->_limitedType == DesignShopData::LimitedType::TimeCount &&
        DesignShopData::HasPeriodPassed(shop->_limitedTime, bought->_limitTime, now)) {
        bought->_count = 0;
        // Moved on together with the count; with the old time left in place, the next read would
        // find the period passed again and wipe newer purchases.
        bought->_limitTime = now;
    }
    return bought;
}

void Inventory::AddShopBuyCountForStep(const List<Shared<GetShopBuyCountForStepData>>& list) {
    _shopBuyCountForStepList.Clear();
    for (const auto& data : list) SetShopBuyCountForStep(data);
}

void Inventory::SetShopBuyCountForStep(Shared<GetShopBuyCountForStepData> data) {
    data->_buyTime = Util::gettimeof64bit(data->_buyTimeDouble);
    _shopBuyCountForStepList.Set(data->_shopId, data);
}

void Inventory::AddGachaBuyCount(const List<Shared<GetGatchaBuyCountData>>& list) {
    _gatchaBuyCountList.Clear();
    for (const auto& data : list) SetGachaBuyCount(data);
}

void Inventory::SetGachaBuyCount(Shared<GetGatchaBuyCountData> data) { _gatchaBuyCountList.Set(data->_gatchaId, data); }

void Inventory::AddItemGachaBuyCount(const List<Shared<GetGatchaBuyCountData>>& list) {
    _itemGatchaBuyCountList.Clear();
    for (const auto& data : list) SetItemGachaBuyCount(data);
}

void Inventory::SetItemGachaBuyCount(Shared<GetGatchaBuyCountData> data) {
    _itemGatchaBuyCountList.Set(data->_gatchaId, data);
}

void Inventory::SetMonthly(const GetMonthlyParamOutput& output) {
    // CheckGetMonthly later compares this time, so it is set even if the list is empty.
    _monthlyCheckTime = Util::GetCurrentTime();
    _monthlyDataList.Clear();
    for (const GetMonthlyOutputData& data : output._listData) {
        // Set returns the stored pointer, so the start time is written to the held copy and the
        // output stays unchanged.
        const auto& package = _monthlyDataList.Set(data._shopID, MakeShared<GetMonthlyOutputData>(data));
        package->_startTime = DateTime::FromEpochMilliseconds(data._startTimeDouble);
    }
}

// Counts calendar days from 1: a start on the 10th makes the 12th day 3. The time of day is
// dropped, so a package begun at 23:50 reaches day 2 ten minutes later. An unknown package gives
// 1.
std::uint8_t Inventory::GetMonthlyToday(int shopID) const {
    const auto package = GetMonthlyData(shopID);
    return package ? static_cast<std::uint8_t>((Util::GetCurrentTime().Date() - package->_startTime.Date()).Days() + 1)
                   : 1;
}

bool Inventory::CheckGetMonthly(DateTime curTime) const {
    // Takes the earlier of the two times and compares dates only. With a check on the 5th and a
    // logout on the 4th, any time on the 5th gives true.
    return curTime.Date() > std::min(_monthlyCheckTime, GameData::Instance()._lastLogoutTime).Date();
}
