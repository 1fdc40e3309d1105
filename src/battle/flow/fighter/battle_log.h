#pragma once

#include "platform/widgets/widgets.h"

class BattleObject;

/// A developer's running account of a battle, on a page for both sides and one for each. Silent until it is set up and
/// switched on.
class BattleLog : public ViewComponent, public ButtonHandler {
public:
    /// The end of a line about damage or, when negative, healing.
    static std::string Amount(Decimal damage, bool isCritical);

    void initialize();
    void clear();
    void setString(bool isPlayer1, std::string_view str);
    /// A line that begins with the fighter's side, name and slot.
    template <class... Arguments>
    void Write(const BattleObject& fighter, std::string_view format, const Arguments&... arguments) {
        if (_isState) WriteLine(fighter, Format(format, arguments...));
    }
    void Message(Button& button) override;

private:
    void WriteLine(const BattleObject& fighter, std::string_view text);
    TextList& Page(int page) const;
    void ShowPage(int shown);

    bool _init = false;
    /// Recording is on.
    bool _isState = false;
};
