#pragma once

#include "ui/popup/popup_base.h"

/// Exchanges a ticket for a monster.
class PopupMonsterChooseGet : public Popup<PopupType::MonsterChooseGet> {
public:
    void InitPreview(int ticketId) { NotBuilt(); }
};
