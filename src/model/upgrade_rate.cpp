#include "model/upgrade_rate.h"

#include "platform/runtime/runtime.h"

UpgradeRate UpgradeRate::Of(int successRate, int failures, int confirmation, int assistValue) {
    UpgradeRate result;
    // Worked in double and truncated, as the server does.
    if (successRate != 0) {
        result.perFailure = ToInt32((10000.0 - successRate) / (20000.0 / successRate));
    }
    // The assist factor is worked in single precision.
    const float factor = assistValue >= 1 ? static_cast<float>(assistValue) / 10000.f : 1.f;
    const float rate = static_cast<float>(result.perFailure * failures + successRate + confirmation) * factor;
    result.rate = std::min(rate, 10000.f);
    return result;
}
