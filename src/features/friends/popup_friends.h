#pragma once

#include "ui/popup/popup_base.h"

struct LeaderInfo;
struct LeaderObject;

class PopupFriends : public Popup<PopupType::Friends> {
public:
    void UpdateFriendList() { NotBuilt(); }
    void SetRecommendRefreshTime() { NotBuilt(); }
    void UpdateMyLeaderCard() { NotBuilt(); }
    void UpdateCompFriendsInfo(const LeaderInfo& leaderInfo) { NotBuilt(); }
    void CharacterToolTip(const Shared<LeaderObject>& leader) { NotBuilt(); }
};
