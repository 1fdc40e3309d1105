#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for monsters and bosses.
class MonsterLookups {};
