#pragma once

#include "ui/popup/popup_base.h"

/// The monsters that the player has just won.
class PopupMonsterGet : public Popup<PopupType::MonsterGet> {
public:
    /// Takes them from where the battle or the quick catch left them.
    void InitPopup();
    void Message(Button& button) override;
    void OnSell() { NotBuilt(); }
};
