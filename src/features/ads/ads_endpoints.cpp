#include "features/ads/ads_endpoints.h"

#include "state/game_data.h"

void WWWGetAds::OnSuccess() { GameData::Instance()._isGeneralStoreRefresh = _outputParam._isGeneralStoreRefresh; }
