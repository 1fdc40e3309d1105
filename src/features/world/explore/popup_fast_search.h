#pragma once

#include "ui/popup/popup_base.h"

/// Sends heroes exploring without leaving the world map.
class PopupFastSearch : public Popup<PopupType::FastSearch> {
public:
    void ClosePopup() { NotBuilt(); }
};
