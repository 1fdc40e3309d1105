#pragma once

#include "platform/runtime/runtime.h"

/// The floors of the tower.
class DimensionTowerScene {
public:
    /// Null in any other scene.
    static DimensionTowerScene* Current() {
        NotBuilt::Quietly();
        return nullptr;
    }
    /// Selects the current floor again.
    void SelectFloor() { NotBuilt::Quietly(); }
};
