#pragma once

#include "features/other_world/fortress_views.h"
#include "ui/popup/popup_base.h"

/// The monsters caught in a fortress, which may be sold at once.
class PopupFortressGetMonster : public Popup<PopupType::FortressGetMonster> {
public:
    using Del = std::function<void()>;

    /// `callback` runs on closing instead of the scene's next effect.
    void InitPopup(Del callback = {});
    void OnSell();
    void Message(Button& button) override;

private:
    Del callback;
    CaughtMonsters _caught;
};
