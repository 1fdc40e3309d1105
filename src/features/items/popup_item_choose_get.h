#pragma once

#include "state/records/storage.h"
#include "ui/popup/popup_base.h"

/// Exchanges a ticket for a piece of equipment.
class PopupItemChooseGet : public Popup<PopupType::ItemChooseGet> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button) { NotBuilt(); }
    void InitPreview(int ticketId) { NotBuilt(); }
};
