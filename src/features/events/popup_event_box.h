#pragma once

#include "ui/popup/popup_base.h"

/// The boxes of the random-box event.
class PopupEventBox : public Popup<PopupType::EventBox> {
public:
    void OpenCash() { NotBuilt(); }
};
