#pragma once

#include "ui/popup/popup_base.h"

/// The lord's stats and skills.
class PopupLordInfo : public Popup<PopupType::LordInfo> {
public:
    void InitPopup(int cityId) { NotBuilt(); }
};
