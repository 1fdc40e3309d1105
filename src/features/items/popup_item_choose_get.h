#pragma once

#include "ui/popup/popup_base.h"

/// Exchanges a ticket for a piece of equipment.
class PopupItemChooseGet : public Popup<PopupType::ItemChooseGet> {
public:
    void InitPreview(int ticketId) { NotBuilt(); }
};
