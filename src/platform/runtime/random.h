#pragma once

#include <cstdint>

#include "platform/runtime/service.h"

/// Pseudo-random numbers that are the same on every machine for one seed. Not for secrets.
/// Upper bounds are exclusive, and an empty range gives its lower bound.
class Random {
public:
    /// The game's shared generator. `ProvideService<Random>(seed)` makes a run repeatable.
    static Random& Instance() { return Service<Random>(); }

    Random();
    explicit Random(std::uint64_t seed) : _state(seed) {}

    int Next(int bound) { return Next(0, bound); }
    int Next(int low, int bound);
    /// From 0 to below 1.
    double NextDouble();
    float Range(float low, float high) { return low + (high - low) * static_cast<float>(NextDouble()); }
    std::uint64_t NextBits();

private:
    std::uint64_t _state;
};
