#pragma once

#include "ui/popup/popup_base.h"

class PopupItemUpgrade : public Popup<PopupType::ItemUpgrade> {
public:
    void EndUpgrade() { NotBuilt(); }
};
