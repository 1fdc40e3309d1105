#pragma once

#include "platform/widgets/widgets.h"

class AccountLinker;

/// The world menu's buttons for signing in to the game services, and out. Its node has "Menu/Sign" and "Menu/SignOut".
class GoogleInfo : public ViewComponent, public ButtonHandler {
public:
    /// Redraws the panel of the current scene, if it has one.
    static void RefreshAll();

    void refreshUI();
    void Message(Button& button) override;

private:
    void OnCreate() override;

    Handle<AccountLinker> _linker;
};
