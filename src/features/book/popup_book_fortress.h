#pragma once

#include "ui/popup/popup_base.h"

/// A fortress's page of the encyclopedia.
class PopupBookFortress : public Popup<PopupType::BookFortress> {
public:
    void InitPopup(int dungeonId, int, int) { NotBuilt(); }
};
