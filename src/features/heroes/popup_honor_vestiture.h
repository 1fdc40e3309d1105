#pragma once

#include "ui/popup/popup_base.h"

/// A hero's honour titles.
class PopupHonorVestiture : public Popup<PopupType::HonorVestiture> {
public:
    void InitPopup(std::int64_t characterIdx) { NotBuilt(); }
    void UpdateInfo() { NotBuilt::Quietly(); }
};

/// Raises one of a hero's honour titles.
class PopupHonorVestiturePromotion : public Popup<PopupType::HonorVestiturePromotion> {
public:
    void SuccessHonorVestiture() { NotBuilt::Quietly(); }
};
