#pragma once

#include "ui/popup/popup_base.h"

/// The levels and missions of the battle pass.
class PopupBattlePass : public Popup<PopupType::BattlePass> {
public:
    void UpdateRewardList() { NotBuilt::Quietly(); }
};
