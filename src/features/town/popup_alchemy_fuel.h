#pragma once

#include "ui/popup/popup_base.h"

/// Feeds items to the alchemy workshop.
class PopupAlchemyFuel : public Popup<PopupType::AlchemyFuel> {
public:
    void initList() { NotBuilt(); }
};
