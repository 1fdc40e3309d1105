#pragma once

#include "platform/runtime/runtime.h"

/// The floors of the tower.
class DimensionTowerScene {
public:
    /// Selects the current floor again, when the tower is the current scene.
    static void SelectFloorIfCurrent() { NotBuilt::Quietly(); }
};
