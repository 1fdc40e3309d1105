#pragma once

#include "ui/popup/popup_base.h"

class Character;

/// Raises a hero's level.
class PopupCharacterUpgrade : public Popup<PopupType::CharacterUpgrade> {
public:
    void InitPopup(const Shared<Character>& character) { NotBuilt(); }
    /// The hero's level has changed.
    void UpdateLevel() { NotBuilt::Quietly(); }
};
