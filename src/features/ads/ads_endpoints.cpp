#include "features/ads/ads_endpoints.h"

#include "foundation/log.h"
#include "state/game_data.h"

void WWWGetAds::OnSuccess() { GameData::Instance()._isGeneralStoreRefresh = _outputParam._isGeneralStoreRefresh; }

void WWWNoahPassCommit::OnSuccess() { Log::Normal("WWWNoahPassCommit success"); }

bool WWWNoahPassCommit::OnFailure(STATE) {
    // A commit that fails is only noted: the offer wall asks again.
    Log::Error("WWWNoahPassCommit Fail");
    return true;
}
