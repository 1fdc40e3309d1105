#pragma once

#include "features/arena/arena_records.h"
#include "features/arena/popup_pvp_ready.h"
#include "ui/popup/popup_base.h"

/// Looks for an opponent in the arena.
class PopupPvpSearching : public Popup<PopupType::PvpSearching> {
public:
    void InitPopup(PopupPvpReady::eMatchType /*matchType*/, PvpMatchingInput::eConsumeType /*consumeType*/,
                   std::int64_t /*goldAmount*/, int /*otherUserId*/) {
        NotBuilt::Quietly();
    }
    /// An ordinary match, paid for with gold in place of an action point.
    void InitPopupForGold(std::int64_t /*goldAmount*/) { NotBuilt(); }
    /// An answer of the search: still waiting, found, ended or refused.
    void recvMatch(const MatchInfo& /*matchInfo*/) { NotBuilt::Quietly(); }
    /// The search failed; the popup closes.
    void recvCancle() { NotBuilt::Quietly(); }
};
