/*
 * Turns the server's answers about friends and leaders into changes of `FriendsManager` and of the
 * player's own leader record, then into updates of the screens that are open. A request that needs
 * the player's name or honour fills them in `Req`, just before `Endpoint::Req` sends it. The
 * success handlers store an answer before they redraw, so that a redraw finds the new data.
 * Failures that have a text of their own become a toast.
 */
#include "features/friends/friend_endpoints.h"

#include "design/table_manager.h"
#include "features/friends/friends_manager.h"
#include "features/friends/popup_friends.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

void RefreshFriendList() { Popups().IfOpen(&PopupFriends::UpdateFriendList); }

// Returns whether the code matched, so that a caller can chain several codes with `||` and stop at
// the first toast. An unmatched code shows nothing and yields false.
bool ToastIfResult(WWWState result, WWWState expected, int textId) {
    if (result == expected) ToastTop(textId);
    return result == expected;
}

}  // namespace

void WWWGetFriendsList::OnSuccess() {
    const auto replace = [&](FriendsType type, const List<Friends>& relations, const List<LeaderInfo>& leaders) {
        // A request for one type leaves the other two lists alone: when `request` was asked for,
        // the normal and received parts of the answer are skipped and cannot wipe what is stored.
        if (_inputParam._type != type && _inputParam._type != FriendsType::all) return;
        FriendsManager::Instance().Replace(type, relations, leaders);
    };
    replace(FriendsType::normal, _outputParam._list, _outputParam._leaderList);
    replace(FriendsType::request, _outputParam._reqlist, _outputParam._reqleaderList);
    replace(FriendsType::receive, _outputParam._recvlist, _outputParam._recvleaderList);
    RefreshFriendList();
    WorldScene::IfMenu(&GlobalMenu::UpdateNewFriends);
}

void WWWRequestFriends::Req() {
    _inputParam._userName = GameData::Instance()._userName;
    _inputParam._honorPoint = GameData::Instance()._honorPoint();
    Endpoint::Req();
}

void WWWRequestFriends::OnSuccess() {
    constexpr int kTextRequestSent = 63310;
    ToastTop(kTextRequestSent);
    // Has to come before `RemoveRecommendData`, which redraws an open friends popup itself; that
    // is also why `RefreshFriendList` is not called here.
    FriendsManager::Instance().Merge(FriendsType::request, _outputParam._list);
    FriendsManager::Instance().RemoveRecommendData(_outputParam._list.Get(0)._otherUserId);
}

bool WWWRequestFriends::OnFailure(STATE result) {
    return ToastIfResult(result, STATE::STATE_FRIENDS_MAX_RECEIVE, kTextCannotAskFriendship);
}

void WWWAcceptFriends::OnSuccess() {
    constexpr int kTextNowFriends = 63307;
    ToastTop(Format(Tables().String(kTextNowFriends), _outputParam._leaderList.Get(0)._userName));
    FriendsManager& friends = FriendsManager::Instance();
    friends.Merge(FriendsType::normal, _outputParam._list, _outputParam._leaderList);
    // Merging removes nothing: an accepted request stays in the received list with the record just
    // answered, and the `_deleteTime` of that record decides whether `GetFriendsList` still shows
    // it.
    friends.Merge(FriendsType::receive, _outputParam._recvlist, _outputParam._recvleaderList);
    friends.RemoveRecommendData(_outputParam._list.Get(0)._otherUserId);
}

bool WWWAcceptFriends::OnFailure(STATE result) {
    constexpr int kTextOtherListFull = 63309;
    return ToastIfResult(result, STATE::STATE_FRIENDS_MAX_COUNT, kTextFriendListFull) ||
           ToastIfResult(result, STATE::STATE_FRIENDS_OTHER_MAX_COUNT, kTextOtherListFull);
}

void WWWRejectFriends::OnSuccess() {
    FriendsManager::Instance().Merge(FriendsType::receive, _outputParam._recvlist);
    RefreshFriendList();
}

void WWWDeleteFriends::OnSuccess() {
    // The ended friendship is updated, not erased, because `CheckDailyDeletedCount` counts the
    // entries of the normal list whose `_deleteTime` falls on today.
    FriendsManager::Instance().Merge(FriendsType::normal, _outputParam._list);
    RefreshFriendList();
}

void WWWGetRecommendsFriends::Req() {
    _inputParam._honorPoint = GameData::Instance()._honorPoint();
    Endpoint::Req();
}

void WWWGetRecommendsFriends::OnSuccess() {
    FriendsManager::Instance().Replace(FriendsType::recommend, {}, _outputParam._leaderList);
    // The cool-down restarts with a successful answer, so a failed request leaves it as it was. It
    // is set before the popup is told to show it.
    FriendsManager::Instance()._refreshRecommendTime = ParseFloat(Tables().GameConfig("FRIEND_RECOMMENDTIME"));
    RefreshFriendList();
    Popups().IfOpen(&PopupFriends::SetRecommendRefreshTime);
}

void WWWSearchFriends::OnSuccess() {
    FriendsManager::Instance().Replace(FriendsType::search, {}, _outputParam._leaderList);
    RefreshFriendList();
}

void WWWGetFriendsAlertFriends::OnSuccess() {
    FriendsManager& friends = FriendsManager::Instance();
    // Unlike `WWWGetFriendsList`, this adds to the lists, so entries missing from the answer stay.
    friends.Merge(FriendsType::request, _outputParam._reqList, _outputParam._reqLeaderList);
    friends.Merge(FriendsType::receive, _outputParam._recvList, _outputParam._recvLeaderList);
}

void WWWGetFriendsBattleTime::OnSuccess() { FriendsManager::Instance().SetBattleTimeList(_outputParam._list); }

void WWWGetLeaderObject::OnSuccess() {
    FriendsManager& friends = FriendsManager::Instance();
    const LeaderInfo& info = _outputParam._leaderInfo;
    const Shared<LeaderObject>& leader = _outputParam._leaderObject;
    // A missing leader and one without unit data are treated alike. A friend keeps his place in
    // the list but loses his character and monster ids, and his row is redrawn only for a user id
    // above 0.
    if (!leader || !leader->_data()) {
        friends.HaventLeader(info._userId);
        if (info._userId > 0) Popups().IfOpen(&PopupFriends::UpdateCompFriendsInfo, info);
        return ToastTop(Texts::kNoLeader);
    }
    friends.setLeaderObject(info, leader);
    if (_inputParam._isLeaderView) Popups().IfOpen(&PopupFriends::CharacterToolTip, leader);
    Popups().IfOpen(&PopupFriends::UpdateCompFriendsInfo, info);
    // Goes last because `AddFriendsBattleList` closes the friends popup, which the updates above
    // need open.
    if (_inputParam._isSelectBattle) friends.AddFriendsBattleList(info, leader);
}

void WWWSetLeader::Req() {
    _inputParam._userName = GameData::Instance()._userName;
    _inputParam._honorPoint = GameData::Instance()._honorPoint();
    Endpoint::Req();
}

void WWWSetLeader::OnSuccess() {
    GameData::Instance().myLeaderInfo = MakeShared<LeaderInfo>(_outputParam._leaderInfo);
    Popups().IfOpen(&PopupFriends::UpdateMyLeaderCard);
    WorldScene::IfMenu(&GlobalMenu::UpdateNoLeader);
}
