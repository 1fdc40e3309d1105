#pragma once

#include "ui/popup/popup_base.h"

class Slider;
struct BattleDimensionSkipParamOutput;

/// What skipping a floor so many times has paid: the rewards, the honour with its gauge, and the bonuses.
class PopupDimensionTowerSkipReward : public Popup<PopupType::DimensionTower_SkipReward> {
public:
    void InitPopup(const Shared<BattleDimensionSkipParamOutput>& output);
    void Message(Button& button) override;
    void SetExpGaugeEffect(Slider& slider, int prevPoint, int getPoint);
};
