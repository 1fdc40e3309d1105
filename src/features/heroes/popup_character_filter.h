#pragma once

#include "ui/popup/popup_base.h"

class CharacterList;

/// Edits the show filter of a hero list.
class PopupCharacterFilter : public Popup<PopupType::CharacterFilter> {
public:
    void InitPopup(CharacterList& list) { NotBuilt(); }
};
