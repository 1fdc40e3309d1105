#pragma once

#include "features/arena/arena_records.h"
#include "net/web/endpoint.h"

/// The player's standing in this season and the last, and the defending party.
class WWWGetPvpMyRank : public Endpoint<GetPvpMyRankParamInput, GetPvpMyRankParamOutput> {
public:
    WWWGetPvpMyRank() : Endpoint("content/Pvp/getPvpMyRank/") {}

    bool _openPopup = false;

private:
    void OnSuccess() override;
};

/// The arena event. An answer without one leaves the held event as it is.
class WWWGetEventPvpInfo : public Endpoint<WWWParamInput, GetEventPvpInfoOutput> {
public:
    WWWGetEventPvpInfo() : Endpoint("content/Pvp/GetEventPvpInfo/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Opens the arena once the standing is up to date.
void RequestArenaPopup();
