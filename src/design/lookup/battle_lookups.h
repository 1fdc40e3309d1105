#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for battles and skills.
class BattleLookups {};
