#pragma once

#include "features/friends/friends_manager.h"
#include "protocol/account/account_records.h"
#include "ui/popup/popup_base.h"

class CharacterCardToolTip;
class Input;
class Label;
class Layout;
class CompFriend;

/// The friends window: friends with the player's own leader, requests, suggestions, a search and the social
/// network's friends. From a party it picks friends' leaders; from a sanctum, friends to invite.
class PopupFriends : public Popup<PopupType::Friends> {
public:
    NESTED_ENUM(Tab, int, None, TabFriendsList, TabRequest, TabRecommend, TabSearch, TabFacebook, TabJoinBattle,
                TabJoinEventEssence, Max);
    static constexpr int _friendLoadingCount = 20;
    /// The most characters that a search may have.
    static constexpr int kSearchLength = 10;

    void InitPopup(Tab tab);
    void ChangeTab(Tab tab);
    void UpdateFriendList();
    void UpdateMyLeaderCard();
    void UpdateCompFriendsInfo(const LeaderInfo& leaderInfo);
    void CharacterToolTip(const Shared<LeaderObject>& leader);
    void SetRecommendRefreshTime();
    void RecommendRefresh();
    void UpdateTime();
    void Message(Button& button) override;
    /// The game's news of a batch of the social network's friends.
    void RecvServerData(const GetFriendsInfoParamOutput& answer);

    Tab CurrentTab() const { return _curTab; }

private:
    void OnUpdate() override;
    Node& RootOf(Tab tab);
    void AddRows(Node& grid, FriendsManager::eFriendsType type, bool isBattle, bool registers);
    void UpdateFacebookFriendList();
    void SetupFacebookList();
    void UpdateList(Node& row, int wrapIndex, int realIndex);
    void callbackRefreshFriendList(bool isSuccess);
    /// Asks the game server about the next friends whose game data has not come.
    void NextRequestFrindsInfo();
    void FillRecommendLabels(View root);
    /// Signs in to the social network and links the account, on a phone.
    void LinkSocialNetwork();

    Tab _curTab = Tab::None;
    Shared<Layout> _prefabFriends;
    /// Made once from the template, card included, and copied for each row.
    Handle<Node> _rowPrototype;
    Handle<CharacterCardToolTip> _characterToolTip;
    Handle<Input> _searchInput;
    Handle<Label> _recommendRefreshTime;
    bool _firstInput = true;
    FriendsManager::Entries _friendsList;
    OrderedMap<int, Handle<CompFriend>> _compFriendsList;
    float _refreshTime = 1;
};

/// Chooses the order of the friend list.
class PopupFriendsFilter : public Popup<PopupType::FriendsFilter> {
public:
    static constexpr std::array<const char*, 3> orderName{"friendRegistration", "Connection", "Rank"};

    void InitPopup();
    void UpdateButton();
    void Message(Button& button) override;

private:
    FriendsOrder _order;
};
