#pragma once

#include "features/world/menu/side_global_menu.h"

/// The fragment world's foot menu: the home menu's groups and marks, and the way back to the world.
class DimensionFragmentGlobalMenu : public SideGlobalMenu {
public:
    /// The developers' panel is offered in every run; outside a development run it shows only its close button.
    DimensionFragmentGlobalMenu() : SideGlobalMenu(DevelopTestButton::Always) {}

private:
    bool OwnMessage(Button& button) override;
};

/// The fragment world's top bar: gold, the second currency and the event's ticket with its refill, and the days left
/// of a limited event.
class DimensionFragmentGlobalTop : public ViewComponent {
private:
    void OnCreate() override;
};
