/*
 * Declares a popup that takes the shared output of a skipped dimension battle.
 */
#pragma once

#include "ui/popup/popup_base.h"

struct BattleDimensionSkipParamOutput;

class PopupDimensionTowerSkipReward : public Popup<PopupType::DimensionTower_SkipReward> {
public:
    void InitPopup(const Shared<BattleDimensionSkipParamOutput>& output) { NotBuilt(); }
};
