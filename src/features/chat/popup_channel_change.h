#pragma once

#include "ui/popup/popup_base.h"

class Input;

/// Moves the player to another world channel.
class PopupChannelChange : public Popup<PopupType::ChannelChange> {
public:
    void InitPopup();
    void InputSubmit();
    void Message(Button& button) override;

private:
    Handle<Input> _input;
};
