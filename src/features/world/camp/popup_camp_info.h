#pragma once

#include "ui/popup/popup_base.h"

class PopupCampInfo : public Popup<PopupType::CampInfo> {
public:
    void InitPopup(int worldId) { NotBuilt(); }
};

class PopupCampInfoEx : public Popup<PopupType::CampInfoEx> {
public:
    void InitPopup(int worldId) { NotBuilt(); }
};
