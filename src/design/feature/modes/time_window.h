#pragma once

#include "foundation/util.h"

/// Whether the server time (or `now`, for a walk that reads the clock once) lies between two dates, or on one of
/// them.
inline bool IsNowWithin(DateTime start, DateTime end, DateTime now = Util::GetCurrentTime()) {
    return start <= now && now <= end;
}

/// Whether the server time (or `now`) lies between two dates, neither of which counts.
inline bool IsNowStrictlyWithin(DateTime start, DateTime end, DateTime now = Util::GetCurrentTime()) {
    return start < now && now < end;
}
