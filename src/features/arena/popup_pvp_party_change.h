#pragma once

#include "ui/popup/popup_base.h"

/// Edits the party that defends the player in the arena.
class PopupPvpPartyChange : public Popup<PopupType::PvpPartyChange> {
public:
    void InitPopup() { NotBuilt::Quietly(); }
    /// The defending party has been saved.
    void refreshPvpParty() { NotBuilt::Quietly(); }
};
