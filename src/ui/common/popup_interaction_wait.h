#pragma once

#include "ui/popup/popup_base.h"

/// Shows that the game is waiting for something, and takes the touches meanwhile. Open it without animation or lock.
class PopupInteractionWait : public Popup<PopupType::InteractionWait> {
public:
    /// Without a time above 0 it stays until its opener closes it.
    void InitPopup(float autuCloseTime);
    void ClosePopup() { CloseNow(); }
};
