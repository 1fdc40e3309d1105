/*
 * Records for asking the player's arena standing and the running arena event; a request covers all
 * seasons unless `_type` is narrowed, and RECORD names each record's own fields beside its base.
 */
#pragma once

#include "state/records/arena.h"
#include "state/records/www_param.h"

struct GetPvpMyRankParamInput : WWWParamInput {
    enum class eType { all, curSeason, prevSeason };

    eType _type = eType::all;
    RECORD(WWWParamInput, _type)
};

struct GetPvpMyRankParamOutput : WWWParamOutput {
    PvpInfo _curPvpInfo;
    PvpInfo _prevPvpInfo;
    PvpParty _pvpParty;
    RECORD(WWWParamOutput, _curPvpInfo, _prevPvpInfo, _pvpParty)
};

struct GetEventPvpInfoOutput : WWWParamOutput {
    EventPvp _eventPvp;
    RECORD(WWWParamOutput, _eventPvp)
};
