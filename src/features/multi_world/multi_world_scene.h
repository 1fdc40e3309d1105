#pragma once

#include "platform/runtime/runtime.h"

/// The map of a multi-world group.
class MultiWorldScene {
public:
    /// Tells the player that the group has been reset and loads it again, when it is the current scene.
    static void RefreshIfCurrent() { NotBuilt::Quietly(); }
};
