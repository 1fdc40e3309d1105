#pragma once

#include "ui/popup/popup_base.h"

class BattleScene;

/// Presents the two sides, and then starts the battle.
class PopupBattleStart : public Popup<PopupType::BattleStart> {
public:
    void InitPopup(BattleScene& battleScene);
    void Message(Button&) override {}

private:
    void EndBattleStart();

    Handle<BattleScene> _battleScene;
};
