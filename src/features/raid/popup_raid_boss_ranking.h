#pragma once

#include "platform/runtime/runtime.h"

/// The rankings of the guilds in a raid.
class PopupRaidBossRanking {
public:
    /// The rankings are fetched again when next shown.
    static void ClearGetRankTime() { _getCurScheduleRankTime = {}; }

    /// When the current raid's ranking was last fetched.
    static inline DateTime _getCurScheduleRankTime;
};
