#pragma once

#include "ui/popup/popup_base.h"

/// The player's items.
class PopupItemInfo : public Popup<PopupType::ItemInfo> {
public:
    void initList() { NotBuilt(); }
};
