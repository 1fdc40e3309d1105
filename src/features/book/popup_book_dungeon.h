#pragma once

#include "ui/popup/popup_base.h"

struct ExpeditionQuickSettingData;

/// A dungeon's page of the encyclopedia.
class PopupBookDungeon : public Popup<PopupType::BookDungeon> {
public:
    /// To choose the dungeon of a quick-expedition slot.
    void InitPopup(const Shared<ExpeditionQuickSettingData>& slot) { NotBuilt(); }
    void InitPopup(int dungeonId, int, int) { NotBuilt(); }
};
