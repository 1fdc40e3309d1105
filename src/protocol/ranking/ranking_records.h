/*
 * Carries the weekly honour ranking: the request names a week, and the reply repeats it beside the
 * ranked lords.
 */
#pragma once

#include "state/records/www_param.h"

/// One lord of the weekly honour ranking.
struct GetHonorRankingPramOutPutData : Record {
    int _rank = 0;
    int _userId = 0;
    std::string _userName;
    std::string _guildName;
    int _honorPoint = 0;
    int _titleId = 0;
    RECORD(Record, _rank, _userId, _userName, _guildName, _honorPoint, _titleId)
};

struct GetHonorRankingParamInput : WWWParamInput {
    // Week 7 of 2023 is 202307; plain integer comparison therefore orders weeks across years.
    int _weekofyear = 0;  // year * 100 + week
    RECORD(WWWParamInput, _weekofyear)
};
struct GetHonorRankingParamOutput : WWWParamOutput {
    int _weekofyear = 0;
    List<GetHonorRankingPramOutPutData> _ranking;
    RECORD(WWWParamOutput, _weekofyear, _ranking)
};
