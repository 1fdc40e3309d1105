#pragma once

#include "ui/popup/popup_base.h"

/// The monsters caught in a fortress.
class PopupFortressGetMonster : public Popup<PopupType::FortressGetMonster> {
public:
    void OnSell() { NotBuilt(); }
};
