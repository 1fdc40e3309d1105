#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for ability and set-item texts.
class AbilityLookups {};
