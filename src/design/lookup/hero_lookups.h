#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for heroes, the lord and honour.
class HeroLookups {};
