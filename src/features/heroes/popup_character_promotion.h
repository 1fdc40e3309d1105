#pragma once

#include "ui/popup/popup_base.h"

class Character;

/// Raises a hero's grade.
class PopupCharacterPromotion : public Popup<PopupType::CharacterPromotion> {
public:
    void InitPopup(const Shared<Character>& before, const Shared<Character>& after) { NotBuilt(); }
};
