#pragma once

#include "ui/popup/popup_base.h"

/// A dungeon's page of the encyclopedia.
class PopupBookDungeon : public Popup<PopupType::BookDungeon> {
public:
    void InitPopup(int dungeonId, int, int) { NotBuilt(); }
};
