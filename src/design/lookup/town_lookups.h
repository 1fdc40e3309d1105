#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for the town and its facilities.
class TownLookups {};
