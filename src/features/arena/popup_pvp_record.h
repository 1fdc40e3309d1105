#pragma once

#include "features/arena/arena_records.h"
#include "ui/popup/popup_base.h"

/// The player's arena battles, twenty a page.
class PopupPvpRecord : public Popup<PopupType::PvpRecord> {
public:
    void InitPopup(const List<pvpRecord>& /*page*/) { NotBuilt::Quietly(); }
    void recvEnd(const List<pvpRecord>& /*page*/) { NotBuilt::Quietly(); }
};
