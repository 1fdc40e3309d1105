#pragma once

#include "features/arena/arena_records.h"
#include "ui/popup/popup_base.h"

/// The season's ranking, twenty players a page, with the player's own record on top.
class PopupPvpRanking : public Popup<PopupType::PvpRanking> {
public:
    /// The first page, from its answer until the popup opens.
    static inline std::optional<List<pvpRank>> _listData;

    void InitPopup() { NotBuilt::Quietly(); }
    void recvEnd(const List<pvpRank>& /*page*/) { NotBuilt::Quietly(); }
};
