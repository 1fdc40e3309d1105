#pragma once

#include "platform/runtime/runtime.h"

/// The registry's lookups for the tutorial and scenarios.
class StoryLookups {};
