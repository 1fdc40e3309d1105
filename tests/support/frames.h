#pragma once

#include "platform/engine/engine.h"
#include "support/support.h"

constexpr float kFrameSeconds = 1.0f / 60;

inline void RunFrames(int count = 1) {
    while (count-- > 0) Engine::Instance().RunFrame(kFrameSeconds);
}

/// Runs frames for at least that long.
inline void RunSeconds(float seconds) { RunFrames(CeilToInt(seconds / kFrameSeconds) + 1); }
