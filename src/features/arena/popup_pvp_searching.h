#pragma once

#include "ui/popup/popup_base.h"

/// Looks for an opponent in the arena.
class PopupPvpSearching : public Popup<PopupType::PvpSearching> {
public:
    /// An ordinary match, paid for with gold in place of an action point.
    void InitPopupForGold(std::int64_t /*goldAmount*/) { NotBuilt(); }
};
