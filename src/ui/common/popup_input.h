#pragma once

#include "ui/popup/popup_base.h"

/// Looks for another player, by name or by user code as the game configuration has it.
class PopupInput : public Popup<PopupType::Input> {
public:
    enum class InputType { None, UserName, UserCode, Max };

    void InitPopup();
    void Message(Button& button) override;

private:
    void SearchByCode(const std::string& code, Button& button) const;
    void SearchByName(const std::string& name, Button& button) const;

    InputType _inputType = InputType::None;
};
