/*
 * Shows one player's card and answers its buttons. One InitData overload fills it from LeaderInfo,
 * the other from a social network friend; the _tab and _facebookData they leave behind tell
 * Message which user an action is for and whether it has to wait for data. Checks that can be made
 * locally come before a request is sent. Choosing a battle partner has its own path in
 * SelectBattle, which depends on the tab. Reset clears the photo and renames the node.
 */
#include "features/friends/comp_friend.h"

#include "app/scene_director.h"
#include "design/table_manager.h"
#include "features/arena/popup_pvp_searching.h"
#include "features/essence/sanctum_invitation.h"
#include "features/friends/friend_endpoints.h"
#include "features/friends/leader_card.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "foundation/message_helper.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/down_load_texture.h"
#include "platform/services/host.h"
#include "platform/widgets/grid.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(CompFriend);

namespace {

constexpr int kTextResting = 63335;
constexpr int kTextAskParting = 63301;
constexpr int kTextNoMorePartings = 63302;

/// The friend record holds the photo's address enciphered. Photos stay in memory only, not on the device.
void ShowPhoto(const FacebookManager::Friend& facebookData, Texture& photo) {
    if (facebookData._imageUrl.empty()) return;
    DownLoadTexture::Instance().Add(Crypto::AES::DecryptFromBase64(facebookData._imageUrl), &photo, false);
}

}  // namespace

void CompFriend::OnCreate() { SceneDirector::BuildButtonMessage(GetNode(), this, &CompFriend::Message); }

// Fills the lines that both layouts share. The paths are relative to part, so the nodes under
// Friends and Facebook must keep the same names.
void CompFriend::ShowSummary(View part, const std::string& name, int titleId, int honorPoint, DateTime changeTime,
                             int rankPoint, std::int64_t income) {
    part.SetText("NameGrid/Name", name);
    const std::string title = LeaderCard::TitleName(titleId);
    part.Show("NameGrid/TitleName", !title.empty());
    part.SetText("NameGrid/TitleName", title);
    // Laid out after the title is shown or hidden, as that changes what the grid holds.
    part.GetNode().Find<Grid>("NameGrid").Reposition();
    part.SetText("Honor", LeaderCard::HonorName(honorPoint));
    part.SetText("LogoutTime", LeaderCard::LastSeenText(changeTime, Util::GetCurrentTime()));
    part.SetText("Ranking", Format(Tables().String(63104), rankPoint));
    part.SetText("Gold", Format("{0:N0}", income));
}

void CompFriend::InitData(Tab tab, const LeaderInfo& leaderData) {
    // Social network friends come in through the other overload; here the card is left untouched.
    if (tab == Tab::TabFacebook) return;
    _tab = tab;
    _leaderInfo = leaderData;
    // Message prefers the id in _facebookData when there is one, so a leftover from an earlier
    // filling would send the buttons to the wrong user.
    _facebookData.reset();
    Show("Friends");
    Hide("Facebook");
    Hide("NoGameData");
    Hide("Loading");
    Hide("Friends/ReuseCount");
    const bool isBattle = tab == Tab::TabJoinBattle || tab == Tab::TabJoinEventEssence;
    // The search button is shown for every recommended player, but in a search only for those who
    // are not friends yet.
    const bool isSearchFor =
        tab == Tab::TabRecommend ||
        (tab == Tab::TabSearch && !FriendsManager::Instance().GetFriendsData(FriendsType::normal, leaderData._userId));
    Show("Friends/Btn/ListBtn", tab == Tab::TabFriendsList);
    Show("Friends/Btn/RequestBtn", tab == Tab::TabRequest);
    Show("Friends/Btn/SearchBtn", isSearchFor);
    Show("Friends/Btn/BattleFriendBtn", isBattle);

    LeaderCard::Show(Find("Friends/CharacterPosition"), &Find("Friends/NoLeader"), leaderData);
    ShowSummary(View(Find("Friends")), leaderData._userName, leaderData._titleId, leaderData._honorPoint,
                leaderData._changeTime(), leaderData._rankPoint, leaderData._incomeEachTurn);
    if (tab == Tab::TabJoinBattle) {
        // Only this tab shows the rest time; at 0 minutes the label hidden above stays hidden.
        const int resting = FriendsManager::Instance().GetBattleRemainMinutes(leaderData._userId);
        Show("Friends/ReuseCount", resting > 0);
        if (resting > 0) SetText("Friends/ReuseCount/Count", Format(Tables().String(kTextResting), resting));
    }
}

// Picks one of three views: Loading until the server data has arrived, NoGameData if it arrived
// with user id -1, and Facebook otherwise.
void CompFriend::InitData(const FacebookManager::Friend& facebookData) {
    _tab = Tab::TabFacebook;
    _facebookData = facebookData;
    Hide("Friends");
    _photoTex = &Find<Texture>("Facebook/PhotoPosition/Photo");
    SetText("Facebook/RealName", facebookData._nickname);
    ShowPhoto(facebookData, *_photoTex);
    const bool hasArrived = facebookData._isLoadServerData;
    const bool plays = facebookData._userId != -1;
    Show("Facebook", hasArrived && plays);
    Show("NoGameData", hasArrived && !plays);
    if (hasArrived && !plays) {
        SetText("NoGameData/RealName", facebookData._nickname);
        ShowPhoto(facebookData, Find<Texture>("NoGameData/PhotoPosition/Photo"));
    }
    Show("Loading", !hasArrived);
    if (hasArrived && plays) {
        ShowSummary(View(Find("Facebook")), facebookData._userName, facebookData._titleId, facebookData._honorPoint,
                    facebookData._lastLogoutTime, facebookData._rankPoint, facebookData._incomeEachTurn);
    }
}

void CompFriend::Reset() {
    // The social network overload is what sets _photoTex, so a card that never went through it has
    // no photo to clear.
    if (_photoTex) _photoTex->SetImage(nullptr);
    GetNode().SetName("Empty");
}

void CompFriend::Message(Button& button) {
    const std::string& name = button.Name();
    if (_tab == Tab::TabFacebook) {
        // The social network is reached only from a phone.
        if (!Host::Instance().Facts().IsMobile()) return ToastCenter("unsupported platform");
        // The friend's user id is known only with the server data, so these two buttons wait for
        // it.
        if ((name == "VS" || name == "GoMap") && !(_facebookData && _facebookData->_isLoadServerData)) {
            return ToastCenter("Wait friend Info");
        }
    }
    const int userId = _facebookData ? _facebookData->_userId : _leaderInfo._userId;
    FriendsManager& friends = FriendsManager::Instance();
    if (name == "VS") {
        return Popups().Show<PopupPvpSearching>().InitPopup(PopupPvpReady::eMatchType::friend_,
                                                            PvpMatchingInput::eConsumeType::none, 0, userId);
    }
    if (name == "GoMap") {
        return SendRequest<WWWGetWorldUser>(
            [&](auto& input) {
                input._step = 1;
                input._type = 3;
                input._otherUserId = userId;
            },
            &button);
    }
    if (name == "Delete") {
        // The day's limit is checked before the question, so the player is not asked about
        // something that would be refused.
        if (!friends.CheckDailyDeletedCount()) {
            return ToastCenter(Format(Tables().String(kTextNoMorePartings), Tables().GameConfig("FRIEND_MAXDELETE")));
        }
        // The question stays open after this method returns, so the card is reached through
        // WhileAlive. Any button closes the box; only Yes goes on to callBackDelete first.
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two,
                                Format(Tables().String(kTextAskParting), _leaderInfo._userName),
                                [yes = WhileAlive([this](Button& pressed) { callBackDelete(pressed); })](
                                    Node& box, Button& pressed) mutable {
                                    if (pressed.Name() == "Yes") yes(pressed);
                                    MsgBox::Instance().Close(box);
                                });
        return;
    }
    if (name == "Accept") {
        // A full list, say 50 friends with a capacity of 50, stops here without a request.
        if (friends.GetFriendsList(FriendsType::normal).Count() >= FriendsManager::GetFriendCapacity()) {
            return ToastTop(kTextFriendListFull);
        }
        return SendRequest<WWWAcceptFriends>([&](auto& input) { input._otherUserId = userId; }, &button);
    }
    if (name == "Reject") {
        return SendRequest<WWWRejectFriends>([&](auto& input) { input._otherUserIdList = {userId}; }, &button);
    }
    if (name == "Ask") return friends.AskFriendship(userId, &button);
    if (name == "LeaderView") {
        if (_leaderInfo._monsterIdx < 1 && _leaderInfo._characterIdx < 1) return ToastTop(Texts::kNoLeader);
        // A leader object already held is shown at once; otherwise the request asks for it, marked
        // as a view, where SelectBattle marks its own as a battle choice.
        if (const auto cached = friends.getLeaderObjectByGettingTime(userId)) {
            return Popups().IfOpen(&PopupFriends::CharacterToolTip, cached);
        }
        return SendRequest<WWWGetLeaderObject>(
            [&](auto& input) {
                input._isLeaderView = true;
                input._otherUserId = userId;
            },
            &button);
    }
    if (name == "SelectBattle") return SelectBattle(button);
}

// The essence tab hands the user to SanctumInvitation at once, the battle tab adds a partner, and
// other tabs do nothing.
void CompFriend::SelectBattle(Button& button) {
    const int userId = _leaderInfo._userId;
    if (_tab == Tab::TabJoinEventEssence) return SanctumInvitation::InviteFriend(userId, button);
    if (_tab != Tab::TabJoinBattle) return;
    if (_leaderInfo._characterId < 1 && _leaderInfo._monsterId < 1) return ToastTop(Texts::kNoLeader);
    FriendsManager& friends = FriendsManager::Instance();
    // A friend still resting, or a full battle list, ends the press without a message.
    if (friends.GetBattleRemainMinutes(userId) > 0 || friends.isFriendsBattleFull()) return;
    if (const auto cached = friends.GetLeaderObject(userId)) return friends.AddFriendsBattleList(_leaderInfo, cached);
    // With no leader object held, nothing is added to the battle list here; the request carries
    // _isSelectBattle to say what the object is for.
    SendRequest<WWWGetLeaderObject>(
        [&](auto& input) {
            input._isSelectBattle = true;
            input._otherUserId = userId;
        },
        &button);
}

void CompFriend::callBackDelete(Button& yes) {
    const int userId = _leaderInfo._userId;
    SendRequest<WWWDeleteFriends>([&](auto& input) { input._otherUserId = userId; }, &yes);
}
