#pragma once

#include "ui/popup/popup_base.h"

/// Feeds items to an essence.
class PopupSupplierFuel : public Popup<PopupType::SupplierFuel> {
public:
    void initList() { NotBuilt(); }
};
