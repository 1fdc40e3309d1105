#pragma once

#include "platform/runtime/runtime.h"

/// The wordings of the library that depend on the clock.
struct LibraryTexts {
    /// The time until a book ends: in days, hours or minutes, or none when it is more than a year away.
    static std::string TimeLeft(TimeSpan span);
};
