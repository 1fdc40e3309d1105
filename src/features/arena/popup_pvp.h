#pragma once

#include "features/arena/arena_records.h"
#include "ui/popup/popup_base.h"

/// The arena: the season's standing, tickets, defending party, rewards and rankings.
class PopupPvp : public Popup<PopupType::Pvp> {
public:
    void InitPopup() { NotBuilt::Quietly(); }
    void updatePvpInfo() { NotBuilt::Quietly(); }
    void updateRewardInfo() { NotBuilt::Quietly(); }
    void updateDefenceList() { NotBuilt::Quietly(); }
    void checkNewRecord(bool /*isInstanceMsg*/) { NotBuilt::Quietly(); }
    /// A page of one of the two rankings.
    void CallBack(const GetPvpRank2ParamOutput& /*answer*/) { NotBuilt::Quietly(); }
};
