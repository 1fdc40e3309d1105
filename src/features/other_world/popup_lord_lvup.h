#pragma once

#include "ui/popup/popup_base.h"

/// Raises the lord's level.
class PopupLordLVUP : public Popup<PopupType::LordLVUP> {
public:
    void InitPopup(int cityId) { NotBuilt(); }
};
