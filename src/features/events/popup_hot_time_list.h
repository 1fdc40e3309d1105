#pragma once

#include "ui/popup/popup_base.h"

class PopupHotTimeList : public Popup<PopupType::HotTimeList> {
public:
    void UpdateInfo() { NotBuilt(); }
};
