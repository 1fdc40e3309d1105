#pragma once

#include "ui/popup/popup_base.h"

/// The levels and missions of the battle pass.
class PopupBattlePass : public Popup<PopupType::BattlePass> {
public:
    void InitPopup() { NotBuilt(); }
    void UpdateBattlePassProgress() { NotBuilt::Quietly(); }
    void UpdateRewardList() { NotBuilt::Quietly(); }
    void UpdateMissionProgress() { NotBuilt::Quietly(); }
    void ResetMissionList() { NotBuilt::Quietly(); }
};

/// Turns pass-point items into pass points.
class PopupBattlePass_BuyPoint : public Popup<PopupType::BattlePass_BuyPoint> {};
