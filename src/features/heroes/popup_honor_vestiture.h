#pragma once

#include "ui/popup/popup_base.h"

/// A hero's honour titles.
class PopupHonorVestiture : public Popup<PopupType::HonorVestiture> {
public:
    void InitPopup(std::int64_t characterIdx) { NotBuilt(); }
};
