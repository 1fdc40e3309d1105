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

/// Has the server count the stability that the suppressors have gained.
class WWWCalcSuppressor : public Endpoint<WWWParamInput, GetSuppressorParamOutput> {
public:
    WWWCalcSuppressor() : Endpoint("content/suppressor/calcSuppressor/") {}

private:
    void OnSuccess() override;
};

/// The sanctums on the player's areas.
class WWWGetEventEssence : public Endpoint<GetEventEssenceParamInput, GetEventEssenceParamOutput> {
public:
    WWWGetEventEssence() : Endpoint("content/eventEssence/getEventEssence/") {}

    bool isIndicator() const override { return isCreateIndicator; }

    bool isCreateIndicator = false;

private:
    void OnSuccess() override;
};

/// Has the server count what one sanctum has produced.
class WWWCalcEventEssence : public Endpoint<CalcEventEssenceParamInput, CalcEventEssenceParamOutput> {
public:
    WWWCalcEventEssence() : Endpoint("content/eventEssence/calcEventEssence/") {}

    void Req() override;
    static void Send(std::int64_t sanctumIdx, bool isDetailData);

    bool isIndicator() const override { return false; }

private:
    void OnSuccess() override;
};

struct NewEssenceData;

/// Sends `WWWDeployNewEssence` that leaves the sanctum without its hero.
inline void SendDeploySanctumEmpty(const NewEssenceData& sanctum, Button* button) { NotBuilt(); }
/// Sends `WWWDeployEventEssence` that leaves the event essence without its hero.
inline void SendDeployEventEssenceEmpty(const NewEssenceData& eventEssence, Button* button) { NotBuilt(); }
/// Sends `WWWGetEventEssenceDetail` with the indicator on; the answer opens its popup.
inline void RequestEventEssenceDetail(std::int64_t eventEssenceIdx) { NotBuilt(); }
