/*
 * Holds the one-flag answer that WWWGetAds copies into the account.
 */
#pragma once

#include "state/records/www_param.h"

struct GetAdsParamOutput : WWWParamOutput {
    bool _isGeneralStoreRefresh = false;
    RECORD(WWWParamOutput, _isGeneralStoreRefresh)
};
