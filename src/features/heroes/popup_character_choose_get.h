#pragma once

#include "state/records/storage.h"
#include "ui/popup/popup_base.h"

/// Exchanges a ticket for a hero.
class PopupCharacterChooseGet : public Popup<PopupType::CharacterChooseGet> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button) { NotBuilt(); }
    void InitPreview(int ticketId) { NotBuilt(); }
};
