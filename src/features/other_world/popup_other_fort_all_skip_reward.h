#pragma once

#include "ui/popup/popup_base.h"

/// What clearing several fortresses at once has won.
class PopupOtherFortAllSkipReward : public Popup<PopupType::OtherFortAllSkipReward> {
public:
    void OnSell() { NotBuilt(); }
};
