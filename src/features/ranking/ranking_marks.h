#pragma once

#include "platform/runtime/runtime.h"

/// Which tabs of the town income, guild, guild support and level rankings have been fetched.
class RankingMarks {
public:
    /// Their next opening asks the server again.
    static void ResetUpdate() { NotBuilt::Quietly(); }
    /// The same for the honour ranking alone.
    static void ResetUpdateCur() { NotBuilt::Quietly(); }
};
