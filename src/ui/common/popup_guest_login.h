#pragma once

#include "ui/popup/popup_base.h"

/// Warns that a guest account is tied to this device, and leads to the settings where it can be linked.
class PopupGuestLogin : public Popup<PopupType::GuestLogin> {
public:
    void InitPopup();
    void Message(Button& button) override;
};
