#pragma once

#include "features/arena/arena_records.h"
#include "ui/popup/popup_base.h"

/// What the player has just received for an arena reward.
class PopupPvpGetReward : public Popup<PopupType::PvpGetReward> {
public:
    void InitPopup(int /*type*/, const List<Shared<Item>>& /*recvList*/, const List<Shared<Item>>& /*recvEventList*/) {
        NotBuilt::Quietly();
    }
};
