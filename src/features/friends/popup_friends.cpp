/*
 * Runs the friends window and the small window that chooses its order. InitPopup prepares a hidden
 * row to copy, then ChangeTab shows one root, fills it from what FriendsManager holds and may ask
 * the server for a newer list. UpdateFriendList rebuilds the rows of the current tab, while the
 * Facebook tab recycles its rows and looks up their game data in batches, one answer leading to
 * the next request. Taps are told apart by node names, so the names in the prefabs are part of the
 * logic.
 */
#include "features/friends/popup_friends.h"

#include "app/account/login_query_endpoints.h"
#include "app/providers/account_linker.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/essence/sanctum_invitation.h"
#include "features/friends/comp_friend.h"
#include "features/friends/friend_endpoints.h"
#include "features/friends/leader_card.h"
#include "features/heroes/popup_character_info.h"
#include "model/character.h"
#include "platform/engine/engine.h"
#include "platform/services/host.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/input.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

namespace {

using Tab = PopupFriends::Tab;
using FriendsType = FriendsManager::eFriendsType;

constexpr int kTextFriendCount = 63211;
constexpr int kTextRequestCount = 63221;
constexpr int kTextRequestsADay = 63222;
constexpr int kTextOwnHonor = 63232;
constexpr int kTextRecommendRange = 63233;
constexpr int kTextRecommendWait = 63235;
constexpr int kTextPlayingFriends = 63003;
constexpr const char* kUnsupported = "unsupported platform";

/// For scripts: the tab's number.
constexpr auto kInitWithTab = [](PopupFriends& popup, const auto& words) {
    // Without words this opens tab 1, the friends list; otherwise the first word is the number in
    // Tab, counted from None as 0, so "3" opens TabRecommend.
    popup.InitPopup(static_cast<Tab>(words.empty() ? 1 : ParseInt(words[0])));
};

// Tab buttons sit under nodes named like the enumerators, so renaming either side cuts the link.
// The search starts at 1 and stops before Max, which keeps None and Max from matching.
std::optional<Tab> TabNamed(std::string_view name) {
    for (int tab = 1; tab < static_cast<int>(Tab::Max); ++tab) {
        if (EnumName(static_cast<Tab>(tab)) == name) return static_cast<Tab>(tab);
    }
    return std::nullopt;
}

// Pickers borrow the friends list's root and its tab button instead of having their own.
bool IsPicker(Tab tab) { return tab == Tab::TabJoinBattle || tab == Tab::TabJoinEventEssence; }

std::string HonorTexts(const DesignHonorData& honor, int textId) {
    return Format(Tables().String(textId), Tables().String(honor._name), Tables().String(honor._subName));
}

}  // namespace

REGISTER_POPUP_WITH(PopupFriends, kInitWithTab);
REGISTER_POPUP(PopupFriendsFilter);

// May run again on the same window: the row prototype and the tooltip are guarded by their handles
// and made once, while the search box is simply looked up anew.
void PopupFriends::InitPopup(Tab tab) {
    _prefabFriends = FindAsset<Layout>("Prefab/Object/Prefab_FriendsSet");
    if (!_rowPrototype) {
        Node& prototype = _prefabFriends->Instantiate(&GetNode());
        CardIn<ItemCharacterCard>(prototype.Find("Friends/CharacterPosition"));
        // The prototype hangs under the window's own node and would show as a stray row if it
        // stayed active.
        prototype.SetActive(false);
        _rowPrototype = &prototype;
    }
    _searchInput = &Find<Input>("SearchRoot/Input");
    _searchInput->SetCharacterLimit(kSearchLength);
    if (!_characterToolTip) _characterToolTip = &BaseCardToolTip::AddAbove<CharacterCardToolTip>(GetNode(), 5);
    // ChangeTab below draws from what FriendsManager holds, whether or not this request is sent.
    if (FriendsManager::Instance().CheckLastGettingTime(FriendsType::all, 10)) {
        SendRequest<WWWGetFriendsList>([](auto& input) { input._type = FriendsType::all; });
    }
    ChangeTab(tab);
}

// Seven tabs share five roots: the default covers the friends list and both pickers, and also
// None.
Node& PopupFriends::RootOf(Tab tab) {
    switch (tab) {
    case Tab::TabRequest: return Find("RequestRoot");
    case Tab::TabRecommend: return Find("RecommendRoot");
    case Tab::TabSearch: return Find("SearchRoot");
    case Tab::TabFacebook: return Find("FacebookRoot");
    default: return Find("FriendsListRoot");
    }
}

void PopupFriends::ChangeTab(Tab tab) {
    // Set before anything else, because UpdateFriendList and AddRows read the tab from this field,
    // not from a parameter.
    _curTab = tab;
    Hide("FriendsListRoot/InviteAll");
    // Covers the five tabs that can have a button. For TabJoinBattle only the TabFriendsList
    // button remains, and it is lit; going back to an ordinary tab makes the others visible again.
    for (int shown = 1; shown <= static_cast<int>(Tab::TabFacebook); ++shown) {
        const auto each = static_cast<Tab>(shown);
        Node* button = TryFind(EnumName(each));
        if (!button) continue;
        const bool isOn = IsPicker(tab) ? each == Tab::TabFriendsList : each == tab;
        button->SetActive(!IsPicker(tab) || each == Tab::TabFriendsList);
        View(*button).Show("On", isOn);
        View(*button).Show("Off", !isOn);
    }
    Show("FriendsListRoot/InviteAll", tab == Tab::TabJoinEventEssence);
    for (const char* root : {"FriendsListRoot", "RequestRoot", "RecommendRoot", "SearchRoot", "FacebookRoot"}) {
        Hide(root);
    }
    RootOf(tab).SetActive(true);
    // Leaves here because this tab's friends come from FacebookManager, so neither the
    // FriendsManager rows nor the request below apply.
    if (tab == Tab::TabFacebook) return UpdateFacebookFriendList();
    UpdateFriendList();
    // The plain friends list asks for `all`; the other tabs that get this far, pickers included,
    // ask for `receive`.
    const FriendsType listType = tab == Tab::TabFriendsList ? FriendsType::all : FriendsType::receive;
    if (tab == Tab::TabRecommend) {
        // A positive time means that the wait for new suggestions is still running, so the
        // countdown takes the place of the button.
        FriendsManager::Instance()._refreshRecommendTime > 0 ? SetRecommendRefreshTime() : RecommendRefresh();
    }
    if (FriendsManager::Instance().CheckLastGettingTime(listType, 20)) {
        SendRequest<WWWGetFriendsList>([&](auto& input) { input._type = listType; });
    }
}

// Replaces _friendsList with the entries it draws, so the counts and empty checks that follow in
// UpdateFriendList speak of the same rows. With `registers`, a row is also filed under its user
// id, which is how UpdateCompFriendsInfo finds it later; the list and picker tabs ask for that.
void PopupFriends::AddRows(Node& grid, FriendsType type, bool isBattle, bool registers) {
    _friendsList = FriendsManager::Instance().GetFriendsList(type, isBattle);
    for (const auto& entry : _friendsList) {
        Node& row = Instantiate(*_rowPrototype, &grid);
        auto& comp = row.GetOrAdd<CompFriend>();
        comp.InitData(_curTab, entry->_leaderInfo);
        if (registers) _compFriendsList.Set(entry->_leaderInfo._userId, &comp);
    }
}

void PopupFriends::UpdateFriendList() {
    // The social network's tab is built from its own list, which this does not hold.
    if (_curTab == Tab::TabFacebook || _curTab == Tab::None) return;
    View root(RootOf(_curTab));
    Node& grid = root.GetNode().Find("ScrollView/Grid");
    grid.DestroyChildren();
    FriendsManager& friends = FriendsManager::Instance();
    // This mark sits on the tab button, outside the roots, so it is refreshed whichever of these
    // tabs is open.
    Show("TabRequest/Off/New", friends.isNewFriends(_curTab == Tab::TabRequest));
    // The map points at rows that DestroyChildren has just removed, so it is emptied along with
    // the grid and filled again by AddRows.
    _compFriendsList.Clear();
    switch (_curTab) {
    case Tab::TabFriendsList:
    case Tab::TabJoinBattle:
    case Tab::TabJoinEventEssence:
        AddRows(grid, FriendsType::normal, _curTab == Tab::TabJoinBattle, true);
        root.SetText("Count/Label", Format(Tables().String(kTextFriendCount), _friendsList.Count(),
                                           FriendsManager::GetFriendCapacity()));
        UpdateMyLeaderCard();
        root.Show("NoFriends", _friendsList.empty());
        break;
    case Tab::TabRequest:
        AddRows(grid, FriendsType::receive, false, false);
        root.SetText("CountLabel", Format(Tables().String(kTextRequestCount), _friendsList.Count(),
                                          Tables().GameConfig("FRIEND_MAXRECEIVE")));
        root.SetText("InformLabel",
                     Format(Tables().String(kTextRequestsADay), Tables().GameConfig("FRIEND_MAXDAYREQUEST")));
        root.Show("NoRequest", _friendsList.empty());
        break;
    case Tab::TabRecommend:
        AddRows(grid, FriendsType::recommend, false, false);
        FillRecommendLabels(root);
        break;
    case Tab::TabSearch:
        AddRows(grid, FriendsType::search, false, false);
        // An empty list has two meanings here: before the first search it shows the Notice, and
        // after Message has cleared _firstInput it shows Nodata. With results, both are hidden.
        root.Show("Notice", _firstInput && _friendsList.empty());
        root.Show("Nodata", !_firstInput && _friendsList.empty());
        break;
    default: break;
    }
    // The rows have to be laid out before the scroll position is reset, since the reset depends on
    // where they are.
    grid.Get<Grid>().Reposition();
    root.GetNode().Find<ScrollView>("ScrollView").ResetPosition();
}

// Gives up step by step: without a row for the player's own honour both labels keep their text,
// and if one end of the range has no row, just the range label does.
void PopupFriends::FillRecommendLabels(View root) {
    const int honorPoint = GameData::Instance()._honorPoint();
    const auto own = Tables().GetDesignHonorByPoint(honorPoint);
    if (!own) return;
    root.SetText("HonorLabel", HonorTexts(*own, kTextOwnHonor));
    const auto [low, high] = Tables().GetFriendRecommendPoints(honorPoint);
    const auto lowRow = Tables().GetDesignHonorByPoint(low), highRow = Tables().GetDesignHonorByPoint(high);
    if (!lowRow || !highRow) return;
    root.SetText("InformLabel", Format(Tables().String(kTextRecommendRange), Tables().String(lowRow->_name),
                                       Tables().String(lowRow->_subName), Tables().String(highRow->_name),
                                       Tables().String(highRow->_subName)));
}

void PopupFriends::UpdateMyLeaderCard() {
    View root(Find("FriendsListRoot"));
    Node& holder = root.GetNode().Find("CharacterPosition");
    // Emptied before the leader is looked up, so that a player who no longer has one sees NoLeader
    // without the old card.
    holder.DestroyChildren();
    const auto leader = GameData::Instance().GetMyLeaderObject();
    root.Show("NoLeader", !leader);
    if (!leader) return;
    const auto* hero = dynamic_cast<const Character*>(leader.Get());
    // A leader that is not a Character is drawn as a monster, which takes no grade here and gets
    // skin 0.
    const Shared<Item> shown = hero ? DisplayHeroItem(hero->_designId, hero->_grade, hero->_enchantLevel)
                                    : DisplayMonsterItem(leader->_designId, leader->_enchantLevel);
    AddCard<ItemCharacterCard>(holder).setCard(
        shown, CardType::Item_Normal, hero ? hero->_skinId : 0, false, nullptr,
        {leader->_honorVestiture0, leader->_honorVestiture1, leader->_honorVestiture2, leader->_honorVestiture3,
         leader->_honorVestiture4, leader->_honorVestiture5});
}

// Redraws one row in place, without the rebuild and scroll reset of UpdateFriendList. A user
// without a registered row is skipped.
void PopupFriends::UpdateCompFriendsInfo(const LeaderInfo& leaderInfo) {
    const Handle<CompFriend> row = _compFriendsList.Get(leaderInfo._userId);
    if (row) row->InitData(_curTab, leaderInfo);
}

void PopupFriends::CharacterToolTip(const Shared<LeaderObject>& leader) {
    if (_characterToolTip && leader && leader->_characterData) _characterToolTip->Open(leader->_characterData);
}

void PopupFriends::SetRecommendRefreshTime() {
    View root(Find("RecommendRoot"));
    root.Hide("Refresh");
    root.Show("RefreshWait");
    // The stored label doubles as the sign that a countdown is shown: UpdateTime does nothing
    // while it is empty, and RecommendRefresh empties it.
    _recommendRefreshTime = &root.GetNode().Find<Label>("RefreshWait/Label");
    // Called at once so that the label does not keep an old text until the next tick of OnUpdate.
    UpdateTime();
}

void PopupFriends::RecommendRefresh() {
    _recommendRefreshTime = {};
    Show("RecommendRoot/Refresh");
    Hide("RecommendRoot/RefreshWait");
}

// The time left belongs to FriendsManager and is just read here. At 0 or below, RecommendRefresh
// brings the button back and ends the countdown.
void PopupFriends::UpdateTime() {
    if (!_recommendRefreshTime) return;
    const float left = FriendsManager::Instance()._refreshRecommendTime;
    if (left <= 0) return RecommendRefresh();
    _recommendRefreshTime->SetText(Format(Tables().String(kTextRecommendWait), ToInt32(left)));
}

void PopupFriends::OnUpdate() {
    _refreshTime -= Time().delta;
    if (_refreshTime > 0) return;
    UpdateTime();
    // Adding 1 instead of setting it keeps the ticks on pace: if a frame of 0.03 s takes the value
    // from 0.01 to -0.02, the next wait is 0.98 s.
    _refreshTime += 1;
}

void PopupFriends::UpdateFacebookFriendList() {
    constexpr float kFirstLookUpSeconds = 0.2f;
    View root(Find("FacebookRoot"));
    FacebookManager& network = FacebookManager::Instance();
    const bool isMobile = Host::Instance().Facts().IsMobile();
    // On a phone the list needs a login; elsewhere it is shown regardless, but Invite is disabled
    // and the friends are neither refreshed nor looked up from here.
    const bool isShown = !isMobile || FacebookManager::IsLogin();
    const int count = isShown ? network.GetAppFriendCount() : 0;
    root.SetText("Count/Label", Format(Tables().String(kTextPlayingFriends), count));
    root.Show("ScrollView", isShown);
    root.Show("NotConnectFacebook", !isShown);
    root.Show("NoFriends", isMobile && isShown && count == 0);
    root.GetNode().Find<Button>("Invite").SetEnabled(isMobile && isShown);
    if (!isMobile) return SetupFacebookList();
    if (!isShown) return;
    UnionManager::Instance().SendFixProgressCount(UnionManager::Condition::Have_Facebook_Friend, 0, count);
    // When the refresh is due, the list and the lookups wait for callbackRefreshFriendList;
    // otherwise the friends already held are shown right away and the first lookup follows after
    // 0.2 s.
    if (network._refreshFriendsInfoTime <= 0) {
        Show("RefreshFriends");
        return network.RefreshFriendList(WhileAlive([this](bool isSuccess) { callbackRefreshFriendList(isSuccess); }));
    }
    SetupFacebookList();
    Delay(kFirstLookUpSeconds, &PopupFriends::NextRequestFrindsInfo);
}

void PopupFriends::SetupFacebookList() {
    // Both ways to the list, with and without a refresh, end here, so the notice put up for the
    // refresh is taken down in this one place.
    Hide("RefreshFriends");
    // The list can be long, so its rows are recycled as it scrolls.
    Util::SetupWrapContentItem(
        Find<ScrollView>("FacebookRoot/ScrollView"), *_rowPrototype, FacebookManager::Instance().GetAppFriendCount(),
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); });
}

// Binds a recycled row to another friend. The index may count downwards from 0, so -3 means friend
// 3. A row without a friend is hidden and reset, so that it keeps nothing of the friend it showed
// before.
void PopupFriends::UpdateList(Node& row, int, int realIndex) {
    CompFriend& entry = row.GetOrAdd<CompFriend>();
    const auto appFriend = FacebookManager::Instance().GetAppFriendFromIndex(std::abs(realIndex));
    row.SetActive(appFriend != nullptr);
    if (!appFriend) return entry.Reset();
    // RecvServerData finds the row by this name, so it has to follow the friend whenever the row
    // is reused.
    row.SetName(appFriend->_userKey);
    entry.InitData(*appFriend);
}

// The result is ignored on purpose of the signature alone: after a failed refresh the friends
// already held are still listed and looked up.
void PopupFriends::callbackRefreshFriendList(bool) {
    constexpr float kLookUpSeconds = 0.4f;
    SetupFacebookList();
    Delay(kLookUpSeconds, &PopupFriends::NextRequestFrindsInfo);
}

// Collects up to 20 distinct keys of friends not yet marked as loaded. With 45 of them, and each
// answer marking its friends, the batches are 20, 20 and 5; after that there are no keys, nothing
// is sent and the chain ends.
void PopupFriends::NextRequestFrindsInfo() {
    List<std::string> keys;
    for (const auto& appFriend : FacebookManager::Instance().GetAppFriendList()) {
        if (keys.Count() >= _friendLoadingCount) break;
        if (!appFriend->_isLoadServerData && !keys.Contains(appFriend->_userKey)) keys.Add(appFriend->_userKey);
    }
    if (!keys.empty()) SendRequest<WWWGetFriendsInfo>([&](auto& input) { input._idList = keys; });
}

void PopupFriends::RecvServerData(const GetFriendsInfoParamOutput& answer) {
    constexpr float kNextLookUpSeconds = 0.2f;
    const FacebookManager& network = FacebookManager::Instance();
    for (const GetFriendsInfoData& row : answer._dataList) {
        // Just the rows bound at the moment carry a friend's key as their name. A friend scrolled
        // out of view is skipped here and drawn by UpdateList when a row reaches it.
        Node* shown = Find("FacebookRoot/ScrollView/Grid").TryFind(row._id);
        const auto appFriend = network.GetAppFriend(row._id);
        // The row is drawn from the entry in FacebookManager; of the answer itself, only the id is
        // used.
        if (shown && appFriend) shown->GetOrAdd<CompFriend>().InitData(*appFriend);
    }
    Delay(kNextLookUpSeconds, &PopupFriends::NextRequestFrindsInfo);
}

void PopupFriends::LinkSocialNetwork() {
    auto* linker = GetNode().TryGet<AccountLinker>();
    // The linker is attached on the first tap and used again on later ones, callback included.
    if (!linker) {
        linker = &GetNode().Attach(std::make_unique<AccountLinker>(AccountLinker::Origin::Friends, WhileAlive([this] {
                                                                       // Linking can end after the player has moved to
                                                                       // another tab, which must not be filled with this
                                                                       // list.
                                                                       if (_curTab == Tab::TabFacebook)
                                                                           UpdateFacebookFriendList();
                                                                   })));
    }
    linker->LinkFacebook();
}

// Known button names are handled first. What is left is taken for the On or Off part of a tab
// button, whose parent carries the tab's name; if that matches no tab, the tap does nothing.
void PopupFriends::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "LeaderChange") return Popups().Show<PopupCharacterInfo>().InitPopup(true);
    if (name == "AllDelete") {
        List<int> everyone;
        // The ids come from the requests that FriendsManager holds, not from the rows on screen.
        for (const auto& entry : FriendsManager::Instance().GetFriendsList(FriendsType::receive)) {
            everyone.Add(entry->_friendsData._otherUserId);
        }
        return SendRequest<WWWRejectFriends>([&](auto& input) { input._otherUserIdList = everyone; }, &button);
    }
    if (name == "Refresh") return SendRequest<WWWGetRecommendsFriends>(&button);
    if (name == "Search") {
        const std::string text = _searchInput ? _searchInput->Text() : "";
        // An empty search stops before _firstInput is cleared, so the Notice stays up.
        if (text.empty()) return;
        _firstInput = false;
        return SendRequest<WWWSearchFriends>([&](auto& input) { input._searchText = text; }, &button);
    }
    if (name == "Invite" || name == "FacebookLogin") {
        if (!Host::Instance().Facts().IsMobile()) return ToastCenter(kUnsupported);
        if (name == "Invite") return FacebookManager::Instance().RequestFriendInvite();
        return LinkSocialNetwork();
    }
    if (name == "Filter") return Popups().Show(PopupType::FriendsFilter);
    if (name == "InviteAll") {
        // _friendsList is what the last AddRows drew, so the invitation goes out only from the
        // sanctum picker and with at least one friend listed.
        if (_curTab == Tab::TabJoinEventEssence && !_friendsList.empty()) SanctumInvitation::InviteAll(button);
        return;
    }
    const Node* parent = button.GetNode().Parent();
    if (const auto tab = parent ? TabNamed(parent->Name()) : std::nullopt) ChangeTab(*tab);
}

void PopupFriendsFilter::InitPopup() {
    _order = FriendsOrder::Load();
    UpdateButton();
}

void PopupFriendsFilter::UpdateButton() {
    // The position in orderName is also the value of eOrder, so the two have to keep the same
    // sequence.
    for (int i = 0; i < static_cast<int>(orderName.size()); ++i) {
        const bool isChosen = static_cast<int>(_order.Order) == i;
        View order(Find(orderName[i]));
        order.Show("On", isChosen);
        order.Show("Off", !isChosen);
        // Orders that are not chosen show the upward arrow, which agrees with Message: a first tap
        // on them sorts ascending.
        const char* arrow = isChosen && _order.IsDesc ? "tri" : "tri-up";
        order.SetSprite("On/Arrow", arrow);
        order.SetSprite("Off/Arrow", arrow);
    }
}

void PopupFriendsFilter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") {
        // Both buttons do the same: a choice is saved as soon as it is tapped, so "No" does not
        // undo it, and closing just redraws the friend list if that window is open.
        Popups().IfOpen(&PopupFriends::UpdateFriendList);
        return Close();
    }
    if (name != "On" && name != "Off") return;
    const Node* parent = button.GetNode().Parent();
    for (int i = 0; parent && i < static_cast<int>(orderName.size()); ++i) {
        if (parent->Name() != orderName[i]) continue;
        const auto chosen = static_cast<FriendsOrder::eOrder>(i);
        // Has to be worked out before Order is overwritten. Tapping the chosen order flips its
        // direction, while tapping another starts it ascending: Rank ascending, tapped again,
        // turns descending, and Connection after that is ascending.
        _order.IsDesc = _order.Order == chosen && !_order.IsDesc;
        _order.Order = chosen;
        _order.Save();
        UpdateButton();
    }
}
