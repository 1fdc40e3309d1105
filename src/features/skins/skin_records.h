/*
 * Holds the list of integers that WWWGetSkin receives as its answer.
 */
#pragma once

#include "state/records/www_param.h"

struct GetSkinParamOutput : WWWParamOutput {
    List<int> _list;
    RECORD(WWWParamOutput, _list)
};
