#pragma once

#include "state/records/shop.h"

struct GetMonthlyParamInput : WWWParamInput {
    /// A new day has begun, whose reward comes as mail.
    bool _isReqChangeScene = false;
    RECORD(WWWParamInput, _isReqChangeScene)
};

struct GetPremiumServiceParamOutput : WWWParamOutput {
    Shared<PremiumServiceData> _premiumService;
    RECORD(WWWParamOutput, _premiumService)
};
