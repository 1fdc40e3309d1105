#pragma once

#include "platform/runtime/runtime.h"

/// Sends `WWWGetPvpMyRank`, whose answer opens the arena.
inline void RequestArenaPopup() { NotBuilt(); }
