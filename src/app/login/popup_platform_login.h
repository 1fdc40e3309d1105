#pragma once

#include "ui/popup/popup_base.h"

/// The wait while a provider signs the player in.
class PopupPlatformLogin : public Popup<PopupType::PlatformLogin> {
public:
    /// With 0 it stays until it is closed.
    void InitPopup(float autoCloseTime = 0);
    void ClosePopup() { CloseNow(); }
};

/// The choice of providers, offered when no identity could be signed in.
class PopupPlatformLogin_Start : public Popup<PopupType::PlatformLogin_Start> {
public:
    void InitPopup() {}
    void Message(Button& button) override;
};
