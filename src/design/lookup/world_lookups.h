#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for the world map and exploration.
class WorldLookups {};
