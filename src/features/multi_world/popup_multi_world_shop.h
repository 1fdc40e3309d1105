#pragma once

#include "ui/popup/popup_base.h"

/// The shop of the multi world.
class PopupMultiWorldShop : public Popup<PopupType::MultiWorldShop> {
public:
    void UpdateList(bool isInit) { NotBuilt::Quietly(); }
};
