#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for essences and camps.
class EssenceLookups {};
