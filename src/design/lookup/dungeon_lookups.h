#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for dungeons, resources and relics.
class DungeonLookups {};
