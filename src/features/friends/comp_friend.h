#pragma once

#include "app/providers/facebook_manager.h"
#include "features/friends/popup_friends.h"

class Texture;

/// One row of the friends window: another lord, or a friend on the social network, with the buttons of the tab.
class CompFriend : public ViewComponent, public ButtonHandler {
public:
    using Tab = PopupFriends::Tab;

    void InitData(Tab tab, const LeaderInfo& leaderData);
    void InitData(const FacebookManager::Friend& facebookData);
    /// For the recycled list of the social network, when the row has nobody to show.
    void Reset();
    void Message(Button& button) override;

    const LeaderInfo& Leader() const { return _leaderInfo; }

private:
    /// Every button of the row, made after its window opened, is wired by the director to this row.
    void OnCreate() override;
    void callBackDelete(Button& yes);
    void SelectBattle(Button& button);
    void ShowSummary(View part, const std::string& name, int titleId, int honorPoint, DateTime changeTime,
                     int rankPoint, std::int64_t income);

    Tab _tab = Tab::None;
    LeaderInfo _leaderInfo;
    std::optional<FacebookManager::Friend> _facebookData;
    Handle<Texture> _photoTex;
};
