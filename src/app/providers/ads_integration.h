#pragma once

#include "platform/runtime/runtime.h"

/// Rewarded adverts.
class AdsIntegration {
public:
    static AdsIntegration& Instance() { return Service<AdsIntegration>(); }

    void Initialize() { NotBuilt(); }
};
