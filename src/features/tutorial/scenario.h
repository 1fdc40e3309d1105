#pragma once

#include "platform/runtime/runtime.h"

/// Plays the story scenes.
class Scenario {
public:
    static bool IsScenario() { return NotBuilt::Quietly(); }
    static void RemoveScenario() { NotBuilt::Quietly(); }
};
