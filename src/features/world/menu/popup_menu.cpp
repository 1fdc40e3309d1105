#include "ui/popup/popup_manager.h"

/// The game's main menu: the ways that lead out of play.
class PopupMenu : public Popup<PopupType::Menu> {
public:
    void InitPopup() {}

    void Message(Button& button) override {
        if (button.Name() == "Close") Close();
        if (button.Name() == "Option") Popups().Show(PopupType::Option);
        if (button.Name() == "Scenario") Popups().Show(PopupType::BookScenario);
        if (button.Name() == "MonsterBook") Popups().Show(PopupType::BookMonster);
        if (button.Name() == "ItemBook") Popups().Show(PopupType::BookItem);
    }
};

REGISTER_POPUP(PopupMenu);
