#pragma once

#include "platform/runtime/runtime.h"

namespace Util {

/// Whether a time left is so long (1000 days or more) that it stands for no end at all, as for an event that always
/// runs: a screen shows no countdown for it.
inline bool IsOpenEnded(TimeSpan left) {
    constexpr double kOpenEndedDays = 1000;
    return left.TotalDays() >= kOpenEndedDays;
}

}  // namespace Util
