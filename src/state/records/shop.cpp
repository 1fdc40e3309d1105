#include "state/records/shop.h"

#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/records/server_time.h"

DateTime ShopBanner::startTime() const { return ParseServerTime(_strStartTime); }

DateTime ShopBanner::endTime() const { return ParseServerTime(_strEndTime); }

void PremiumServiceData::Init() {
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
