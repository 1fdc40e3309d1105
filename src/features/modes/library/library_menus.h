#pragma once

#include "features/world/menu/side_global_menu.h"

/// The library's foot menu: the home menu's groups and marks, and the way back to the world. It answers nothing while
/// the scene still has effects to play.
class LibraryGlobalMenu : public SideGlobalMenu {
public:
    /// The developers' panel is offered in every run; outside a development run it shows only its close button.
    LibraryGlobalMenu() : SideGlobalMenu(DevelopTestButton::Always) {}

private:
    void Dispatch(Button& button) override;
    bool OwnMessage(Button& button) override;
};

/// The library's top bar: the book's title, gold, the second currency and the library's points.
class LibraryGlobalTop : public ViewComponent {
private:
    void OnCreate() override;
};
