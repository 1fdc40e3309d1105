#pragma once

#include "ui/popup/popup_base.h"

class Character;

/// Puts a skin on a hero, or takes it off.
class PopupSkinSetup : public Popup<PopupType::SkinSetup> {
public:
    void InitPopup(const Shared<Character>& character) { NotBuilt(); }
};
