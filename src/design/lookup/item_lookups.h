#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for items.
class ItemLookups {};
