#pragma once

#include "ui/popup/popup_base.h"

class Character;

/// Changes a hero's equipment.
class PopupItemEquip : public Popup<PopupType::ItemEquip> {
public:
    /// `accessorySlot` is 0 for the numbered slots, or 1 to 3 for the ring, the necklace and the earring.
    void InitPopup(const Shared<Character>& character, int accessorySlot) { NotBuilt(); }
    void RefeshItemEquip() { NotBuilt::Quietly(); }
};
