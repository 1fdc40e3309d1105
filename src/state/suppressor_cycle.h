#pragma once

#include "platform/runtime/runtime.h"

class Character;
struct DesignWorldData;

/// Minutes of one suppressor cycle that `hero` runs on `area`: the hero's produce above what the area asks, up to 500,
/// shortens the configured time; a boost halves it, and the hero's suppressor-time functions shorten it further. The
/// client shows it and the stand-in runs its cycles by it.
int SuppressorOneTimeMinute(const Shared<Character>& hero, const DesignWorldData& area, bool isBoost);
/// Material of one such cycle: the configured amount, shortened by the hero's transport above what the area asks.
int SuppressorOneTimeNeedMaterial(const Character& hero, const DesignWorldData& area);
