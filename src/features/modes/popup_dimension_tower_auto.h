#pragma once

#include "platform/runtime/runtime.h"

/// Climbs the dimension tower floor after floor.
class PopupDimensionTowerAuto {
public:
    static void CancelAuto(bool showMsg) { NotBuilt::Quietly(); }
};
