#pragma once

#include "platform/runtime/runtime.h"

/// The map of a multi-world group.
class MultiWorldScene {
public:
    /// Null in any other scene.
    static MultiWorldScene* Current() {
        NotBuilt::Quietly();
        return nullptr;
    }
    /// Tells the player that the group has been reset, and loads it again.
    void RefreshScene() { NotBuilt::Quietly(); }
};
