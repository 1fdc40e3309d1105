#pragma once

#include "ui/popup/popup_base.h"

/// Clears fortresses with sweep tickets.
class PopupOtherWorldFortClear : public Popup<PopupType::OtherWorldFortClear> {
public:
    void UpdateTicketCount() { NotBuilt::Quietly(); }
};
