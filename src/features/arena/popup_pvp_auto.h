#pragma once

#include "platform/runtime/runtime.h"

/// Fights arena battles one after another.
class PopupPvpAuto {
public:
    static void CancelAuto(bool showMsg) { NotBuilt::Quietly(); }
};
