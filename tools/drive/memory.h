#pragma once

#include <cstdint>

/// What the program holds of the heap now, without what the allocator keeps in reserve.
std::int64_t HeapBytesInUse();
