#pragma once

#include "ui/popup/popup_base.h"

/// The rumours of the day. An area that one names is a link to its exploration.
class PopupRumor : public Popup<PopupType::Rumor> {
public:
    void InitPopup();

private:
    static void moveUrl(const std::string& link);
};
