#pragma once

#include "ui/popup/popup_base.h"

/// Picks the hero who explores an area.
class PopupSearchCharacter : public Popup<PopupType::SearchCharacter> {
public:
    std::uint8_t _exploreType = 0;
};
