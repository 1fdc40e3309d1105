#pragma once

#include "ui/popup/popup_base.h"

/// Forms the party for a battle.
class PopupBattle : public Popup<PopupType::Battle> {
public:
    void OnBattleFieldBoss() { NotBuilt(); }
};
