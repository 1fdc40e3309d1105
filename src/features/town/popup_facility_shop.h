#pragma once

#include "ui/popup/popup_base.h"

/// Chooses a facility to build, for a slot or for the slot that the player picks next.
class PopupFacilityShop : public Popup<PopupType::FacilityShop> {
public:
    void InitPopup(int slot) { NotBuilt(); }
};
