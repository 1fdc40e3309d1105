#pragma once

#include "platform/runtime/runtime.h"

/// Plays the story scenes.
class Scenario {
public:
    static bool CheckScenario(int group, int worldID, std::function<void()> onEnd = {}) { return NotBuilt::Quietly(); }
    static bool IsScenario() { return NotBuilt::Quietly(); }
    static void RemoveScenario() { NotBuilt::Quietly(); }
};
