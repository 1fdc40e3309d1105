#pragma once

#include "ui/popup/popup_base.h"

/// Gives up a found dungeon, or negotiates it away.
class PopupDungeonDestroy : public Popup<PopupType::DungeonDestroy> {
public:
    void SendNegotiationCancelOccupyDungeon() { NotBuilt(); }
};
