#pragma once

#include "state/records/www_param.h"

struct GetAdsParamOutput : WWWParamOutput {
    bool _isGeneralStoreRefresh = false;
    RECORD(WWWParamOutput, _isGeneralStoreRefresh)
};

/// An offer of the partners' offer wall that the player has completed.
struct NoahCommitParamInput : WWWParamInput {
    std::string _noah_id;
    RECORD(WWWParamInput, _noah_id)
};
