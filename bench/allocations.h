#pragma once

#include <cstdint>

/// The allocations that the whole program has made so far, so that a step can show how many it makes.
std::int64_t AllocationsSoFar();
