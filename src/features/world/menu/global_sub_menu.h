#pragma once

#include "platform/widgets/widgets.h"

/// A panel of a menu bar, which closes when the player touches something else.
class GlobalSubMenu : public Component {
public:
    void ToggleMenu();
    void HideMenu() { SetActive(false); }

private:
    void OnUpdate() override;
    void CheckMenu();

    /// Keeps the touch that opened it from closing it.
    float _touchDelayTime = 0;
};
