#pragma once

#include "features/essence/essence_records.h"
#include "net/web/endpoint.h"

/// Brings the essences on the player's areas up to date. Those that the answer leaves out are dropped.
class WWWGetEssence : public Endpoint<GetEssenceParamInput, GetEssenceParamOutput> {
public:
    WWWGetEssence() : Endpoint("content/essence/getEssence/") { _webFormat._isCheckRecv = false; }

    bool isIndicator() const override { return isCreateIndicator; }

    bool isCreateIndicator = false;

private:
    void OnSuccess() override;
};

/// Has the server count what one essence has produced.
class WWWCalcEssence : public Endpoint<CalcEssenceParamInput, CalcEssenceParamOutput> {
public:
    WWWCalcEssence() : Endpoint("content/essence/calcEssence/") { _webFormat._isCheckRecv = false; }

    bool isIndicator() const override { return false; }

private:
    void OnSuccess() override;
};

/// Places the producer and the five defenders of an essence: always the whole party.
class WWWDeployEssence : public Endpoint<DeployEssenceParamInput, DeployEssenceParamOutput> {
public:
    WWWDeployEssence() : Endpoint("content/essence/deployEssence/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Sends `WWWUpdateEssence`, which brings an area's essence up to date after it may have changed hands.
inline void RequestUpdateEssence(std::int64_t worldIdx, int worldId) { NotBuilt::Quietly(); }

struct SuppressorData;

/// Sends `WWWDeploySuppressor` that leaves the suppressor without its hero.
inline void SendDeploySuppressorEmpty(const SuppressorData& suppressor) { NotBuilt(); }

/// Sends `WWWGetEssence` for one essence, with the indicator on; the answer opens its popup.
inline void RequestEssencePopup(std::int64_t essenceIdx) { NotBuilt(); }
/// Sends `WWWConstructSuppressor`.
inline void RequestConstructSuppressor(std::int64_t worldIdx, int worldId) { NotBuilt(); }
