#pragma once

#include "ui/popup/popup_base.h"

/// An exploration under way.
class PopupSearchInfo : public Popup<PopupType::SearchInfo> {
public:
    void OnUseCash() { NotBuilt(); }
};
