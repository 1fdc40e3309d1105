#pragma once

#include "ui/popup/popup_base.h"

class PopupSuppressor : public Popup<PopupType::Suppressor> {
public:
    void InitPopup(int worldId) { NotBuilt(); }
    /// For the area that it shows.
    void Rebuild() { NotBuilt(); }
};
