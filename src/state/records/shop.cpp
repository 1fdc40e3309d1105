/*
 * Answers time and slot questions for shop records, comparing their dates with the current time.
 * The premium raises are read from the game configuration only while the end date lies ahead.
 */
#include "state/records/shop.h"

#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/records/server_time.h"

DateTime ShopBanner::startTime() const { return ParseServerTime(_strStartTime); }

DateTime ShopBanner::endTime() const { return ParseServerTime(_strEndTime); }

void PremiumServiceData::Init() {
    // A text that does not match this exact pattern leaves `_endDate` as it was.
    _endDate = DateTime::TryParseExact(_endDateString, "yyyy-MM-dd HH:mm:ss").value_or(_endDate);
    if (!IsOpen()) return;
    _searchAdd = Tables().GameConfigInt("premiumSearchAdd");
    _campAdd = Tables().GameConfigInt("premiumCampAdd");
    _dungeonAdd = Tables().GameConfigInt("premiumDungeonAdd");
    _essenceAdd = Tables().GameConfigInt("premiumEssenceAdd");
    _turnGoldAdd = Tables().GameConfigInt("premiumTurnGoldAdd");
}

bool PremiumServiceData::IsOpen() const { return _endDate > Util::GetCurrentTime(); }

bool GeneralStore::isEventTime() const {
    const DateTime now = Util::GetCurrentTime();
    return _startTime <= now && now <= _endTime;
}

TimeSpan GeneralStore::getSpanTime() const { return _endTime - Util::GetCurrentTime(); }

// The list is temporary but its pointers lead to the store's own fields, so the reference lasts as
// long as the store. `slot` must be 0 to 9: slot 0 is `_isGeneralStore1`.
bool& GeneralStore::IsSold(int slot) {
    return *List<bool*>{
        &_isGeneralStore1, &_isGeneralStore2, &_isGeneralStore3, &_isGeneralStore4, &_isGeneralStore5,
        &_isGeneralStore6, &_isGeneralStore7, &_isGeneralStore8, &_isGeneralStore9, &_isGeneralStore10}[slot];
}

int& GeneralStore::GoodsId(int slot) {
    return *List<int*>{&_sellItem1, &_sellItem2, &_sellItem3, &_sellItem4, &_sellItem5,
                       &_sellItem6, &_sellItem7, &_sellItem8, &_sellItem9, &_sellItem10}[slot];
}

// Clears the sold marks only; the goods ids stay.
void GeneralStore::Restock() {
    for (int slot = 0; slot < kSlots; ++slot) IsSold(slot) = false;
}
