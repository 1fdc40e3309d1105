#pragma once

#include "ui/popup/popup_base.h"

/// An essence and its production.
class PopupSupplier : public Popup<PopupType::Supplier> {
public:
    void SendExtendHide() { NotBuilt(); }
};
