#pragma once

#include "state/records/www_param.h"

/// A price lowered by an event buff of so many ten-thousandths. The server works this out in single precision.
inline int LowerByBuff(int price, int buff) {
    return std::max(0, price - std::max(0, ToInt32(static_cast<float>(buff) / 10000.0f * static_cast<float>(price))));
}
