#pragma once

#include "ui/popup/popup_base.h"

class Character;
class CharacterCard;

/// Sends heroes exploring without leaving the world map.
class PopupFastSearch : public Popup<PopupType::FastSearch> {
public:
    void ClosePopup() { NotBuilt(); }
    /// Whether a hero is being dragged onto the map.
    bool IsDraggingHero() const { return NotBuilt(); }
    void SetupFastSearchData(const Shared<Character>& /*character*/, CharacterCard& /*card*/) { NotBuilt(); }
};
