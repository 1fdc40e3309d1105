#pragma once

#include "ui/popup/popup_base.h"

/// Exchanges a ticket for a hero.
class PopupCharacterChooseGet : public Popup<PopupType::CharacterChooseGet> {
public:
    void InitPreview(int ticketId) { NotBuilt(); }
};
