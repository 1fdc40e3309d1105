#pragma once

#include "features/essence/sanctum_records.h"
#include "net/web/endpoint.h"

/// The suppressors on the player's areas.
class WWWGetSuppressor : public Endpoint<WWWParamInput, GetSuppressorParamOutput> {
public:
    WWWGetSuppressor() : Endpoint("content/suppressor/getSuppressor/") {}

private:
    void OnSuccess() override;
};

/// The invitations to friends' sanctums.
class WWWGetEventEssenceRequest : public Endpoint<WWWParamInput, GetEventEssenceRequestParamOutput> {
public:
    WWWGetEventEssenceRequest() : Endpoint("content/eventEssence/GetEventEssenceRequest/") {}

private:
    void OnSuccess() override;
};

/// Sends `WWWCalcEventEssence`, which brings a sanctum up to date.
inline void RequestCalcEventEssence(std::int64_t eventEssenceIdx, bool isDetailData) { NotBuilt::Quietly(); }
