#pragma once

#include "ui/popup/popup_base.h"

class BattleScene;

/// How a battle of the multi world ended, with the stage's own rewards.
class PopupBattleResultMultiWorld : public Popup<PopupType::BattleResultMultiWorld> {
public:
    void InitPopup(BattleScene& battleScene, std::uint8_t result, bool isDamageMeter) { NotBuilt(); }
};
