#pragma once

#include "ui/popup/popup_base.h"

/// Raises the town to its next level: what it opens, what it costs and what it asks.
class PopupTownLevelUp : public Popup<PopupType::TownLevelUp> {
public:
    void UpdateInformation() { NotBuilt::Quietly(); }
};
