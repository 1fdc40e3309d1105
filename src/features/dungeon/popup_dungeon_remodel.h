#pragma once

#include "ui/popup/popup_base.h"

/// Turns a dungeon into another.
class PopupDungeonRemodel : public Popup<PopupType::DungeonRemodel> {
public:
    void InitPopup(std::int64_t dungeonIdx) { NotBuilt(); }
    void HighLightDungeon(int dungeonId, int resourceSlot, int relicSlot) { NotBuilt::Quietly(); }
};
