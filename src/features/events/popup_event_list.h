#pragma once

#include "ui/popup/popup_base.h"

class PopupEventList : public Popup<PopupType::EventList> {
public:
    void UpdateTabNewMark(int eventIdx) { NotBuilt(); }
};
