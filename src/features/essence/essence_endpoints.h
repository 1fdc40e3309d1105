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

/// Sends `WWWGetEssence` for one essence, with the indicator on; the answer opens its popup.
inline void RequestEssencePopup(std::int64_t essenceIdx) { NotBuilt(); }
/// Sends `WWWConstructSuppressor`.
inline void RequestConstructSuppressor(std::int64_t worldIdx, int worldId) { NotBuilt(); }
