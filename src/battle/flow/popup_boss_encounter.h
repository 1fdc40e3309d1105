#pragma once

#include "ui/popup/popup_base.h"

/// Announces the boss that an exploration has found.
class PopupBossEncounter : public Popup<PopupType::BossEncounter> {
public:
    void InitPopup(int worldId, bool isReport) { NotBuilt(); }
};
