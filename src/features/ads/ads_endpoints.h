#pragma once

#include "net/web/endpoint.h"
#include "protocol/ads/ads_records.h"

/// Whether the wandering merchant's goods have already been refreshed for an advert.
class WWWGetAds : public Endpoint<WWWParamInput, GetAdsParamOutput> {
public:
    WWWGetAds() : Endpoint("content/ads/getAds/") {}

private:
    void OnSuccess() override;
};

/// Tells the server of an offer completed on the partners' offer wall. It lies outside "content/".
class WWWNoahPassCommit : public Endpoint<NoahCommitParamInput> {
public:
    WWWNoahPassCommit() : Endpoint("noahapi/commit/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
