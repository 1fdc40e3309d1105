#pragma once

#include "ui/popup/popup_base.h"

/// A hero's page of the encyclopedia.
class PopupBookCharacterDetail : public Popup<PopupType::BookCharacterDetail> {
public:
    void InitPopup(int characterId) { NotBuilt(); }
};
