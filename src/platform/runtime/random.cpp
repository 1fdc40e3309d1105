/*
 * Draws numbers from a 64-bit state that each call moves on by a fixed step.
 */
#include "platform/runtime/random.h"

#include <cstring>

#include "platform/runtime/crypto.h"

Random::Random() { std::memcpy(&_state, SecureRandomBytes(sizeof _state).data(), sizeof _state); }

int Random::Next(int low, int bound) {
    if (bound <= low) return low;
    // The width is taken in 64 bits because `bound - low` can overflow an int, as from -2^31 to
    // 2^31 - 1.
    return static_cast<int>(low + NextBits() % static_cast<std::uint64_t>(std::int64_t{bound} - low));
}

// The top 53 bits, as many as a double holds exactly, give at most 1 - 2^-53.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

std::uint64_t Random::NextBits() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}
