#pragma once

#include <cstdint>

#include "platform/runtime/runtime.h"

class Character;
struct Essence;

/// What a producer makes of an essence: seconds per step, the amount of a step, and the most that waits uncollected.
struct EssenceProduction {
    std::int64_t period = 0;
    std::int64_t count = 0;
    std::int64_t cap = 0;
};

/// The client's own estimate; the server counts what is really made.
EssenceProduction EstimateEssenceProduction(const Shared<Character>& producer, const Essence& essence);

/// What the essence holds for collection now, by the estimate of its producer.
std::int64_t EstimateEssenceCollectable(const EssenceProduction& production, const Essence& essence, DateTime now);
