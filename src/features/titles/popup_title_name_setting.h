#pragma once

#include "ui/popup/popup_base.h"

class PopupTitleNameSetting : public Popup<PopupType::TitleNameSetting> {
public:
    void UpdateInfo() { NotBuilt(); }
};

class PopupTitleGetReward : public Popup<PopupType::TitleGetReward> {
public:
    void InitPopup(int itemId, int count) { NotBuilt(); }
};
