#pragma once

#include "ui/popup/popup_base.h"

/// On the old device: shows the user code and the transfer password, and sets a new password.
class PopupAccountMove : public Popup<PopupType::AccountMove> {
public:
    void InitPopup();
    void UpdateInfo();
    void Message(Button& button) override;

private:
    void SetPassword(Button& button);
};

/// On the new device: takes a user code and its password, and moves that account here.
class PopupAccountMoveInput : public Popup<PopupType::AccountMoveInput> {
public:
    void InitPopup();
    /// The server has agreed; the game restarts as that account.
    void AccountMove(const std::string& baseKey);
    void Message(Button& button) override;
};

/// The account belongs to another platform: takes its password, or lets the player start over.
class PopupAccountMovePWInput : public Popup<PopupType::AccountMovePWInput> {
public:
    void InitPopup();
    void AccountMovePW();
    void Message(Button& button) override;
};
