#pragma once

#include "ui/popup/popup_base.h"

class Input;

/// The first step of founding a guild: its name, join rule and nation, checked before the emblem is chosen.
class PopupGuildCreate : public Popup<PopupType::GuildCreate> {
public:
    void InitPopup();
    void SetJoinWay(std::uint8_t joinWay);
    void SetNationId(int nationId);
    void Message(Button& button) override;

    /// The id of the text that refuses the name, or 0 when it may be sent; `isToast` tells a passing notice from a box.
    static int CheckName(const std::string& name, std::int64_t gold, bool& isToast);

private:
    /// Darkens the input's words once its label shows any.
    void OnChange();

    Handle<Input> _nameInput;
    std::uint8_t _joinWay = 1;
    int _nationId = 1;
};

/// The nations that a guild may belong to, as flags.
class PopupGuildNation : public Popup<PopupType::GuildNation> {
public:
    void InitPopup(int nationId);
    void UpdateList();
    void Message(Button& button) override;

private:
    int _nationId = 1;
};

namespace GuildNation {

/// Nation 1 goes by its name, every other by its flag.
void Show(View label, View flag, int nationId);

}  // namespace GuildNation
