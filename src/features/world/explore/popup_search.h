#pragma once

#include "ui/popup/popup_base.h"

/// Sends a hero to explore an area.
class PopupSearch : public Popup<PopupType::Search> {
public:
    void InitPopup(int worldId) { NotBuilt(); }
};
