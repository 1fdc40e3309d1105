/*
 * Carries a list of integers for the skin query and one character-and-skin pair for a change.
 */
#pragma once

#include "state/records/www_param.h"

struct GetSkinParamOutput : WWWParamOutput {
    List<int> _list;
    RECORD(WWWParamOutput, _list)
};

struct ChangeSkinParamInput : WWWParamInput {
    std::int64_t _charIdx = 0;
    int _skinId = 0;
    RECORD(WWWParamInput, _charIdx, _skinId)
};
