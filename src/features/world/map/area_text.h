#pragma once

#include "platform/runtime/runtime.h"

/// The time that a find has left, as its marker shows it.
inline std::string HoursAndMinutes(TimeSpan left) { return Format("{0:00}:{1:00}", left.Hours(), left.Minutes()); }
