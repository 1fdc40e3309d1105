#pragma once

#include "ui/popup/popup_base.h"

/// Narrows the monsters that are offered for a dungeon.
class PopupDungeonMonsterFilter : public Popup<PopupType::DungeonMonsterFilter> {
public:
    void InitPopup() { NotBuilt(); }
};
