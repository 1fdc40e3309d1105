#pragma once

#include "state/records/storage.h"
#include "ui/popup/popup_base.h"

/// Exchanges a ticket for a monster.
class PopupMonsterChooseGet : public Popup<PopupType::MonsterChooseGet> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button) { NotBuilt(); }
    void InitPreview(int ticketId) { NotBuilt(); }
};
