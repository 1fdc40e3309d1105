#pragma once

#include "app/providers/ads_integration.h"
#include "net/web/endpoint.h"
#include "protocol/shop/advert_records.h"

/// Shows an advert and claims its bonus, which is also granted when there is no advert to show.
void WatchAdvertFor(AdsIntegration::eType type, std::function<void()> onCutShort);

/// Claims the bonus of an advert.
class WWWPlayAds : public Endpoint<PlayAdsParamInput, PlayAdsParamOutput> {
public:
    WWWPlayAds() : Endpoint("content/ads/playAds/") {}

private:
    void OnSuccess() override;
    void ApplyReward(AdsIntegration::eType type);
    void TakeAdvertNegotiation();
    bool OnFailure(STATE result) override;
    void TakeMonsterBack();
};
