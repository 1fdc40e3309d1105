#pragma once

#include "ui/popup/popup_base.h"

/// Picks up to six heroes to sell.
class PopupCharacterSell : public Popup<PopupType::CharacterSell> {
public:
    void InitPopup() { NotBuilt(); }
};
