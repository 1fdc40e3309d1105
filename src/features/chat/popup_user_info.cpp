/*
 * Fills the profile window of another player and carries out what its buttons ask. InitPopup
 * copies one UserInformation record into the popup; UpdateInfo then draws from that copy, plus the
 * block list of ChatManager, so it can run again without a new record. Message picks the action by
 * button name and takes its ids from the same copy. Blocking and unblocking go out as requests,
 * friendship is handed to FriendsManager, and the guild and match buttons open further popups.
 */
#include "features/chat/popup_user_info.h"

#include "features/arena/popup_pvp_searching.h"
#include "features/chat/chat_endpoints.h"
#include "features/chat/chat_manager.h"
#include "features/friends/friends_manager.h"
#include "features/friends/leader_card.h"
#include "features/guild/popup_guild_detail.h"
#include "state/game_data.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupUserInfo);

namespace {

constexpr int kTextNoGuild = 68112;
constexpr int kTextBlockListFull = 68130;

}  // namespace

void PopupUserInfo::InitPopup(const UserInformation& userInfo) {
    _userInfo = userInfo;
    UpdateInfo();
}

void PopupUserInfo::UpdateInfo() {
    const LeaderInfo& leader = _userInfo._leaderInfo;
    // A summary counts as present when its leader's user id is 1 or more. Without one, name and
    // honour come from the outer record, and the disabled friend button takes the place of the
    // live one.
    const bool hasSummary = HasSummary();
    View up(Find("Up"));
    LeaderCard::Show(up.GetNode().Find("CharCard_Position"), &up.GetNode().Find("NoLeader"), leader);
    up.SetText("NickName", hasSummary ? leader._userName : _userInfo._strUserName);
    const std::string title = LeaderCard::TitleName(leader._titleId);
    up.Show("Char_Title", !title.empty());
    up.SetText("Char_Title", title);
    up.SetText("Peerage", LeaderCard::HonorName(hasSummary ? leader._honorPoint : _userInfo._honorPoint));

    View bottom(Find("Bottom"));
    ShowGuild(bottom);
    bottom.SetText("RankingPoint", LeaderCard::RankingText(leader));
    bottom.SetText("TurnGold/Label", LeaderCard::IncomeText(leader));

    const bool isBlocked = ChatManager::Instance().IsBlockUser(_userInfo._userId);
    Show("ButtonGroup/BlockBtn", !isBlocked);
    Show("ButtonGroup/BlockCancelBtn", isBlocked);
    Show("ButtonGroup/FriendBtn", hasSummary);
    Show("ButtonGroup/FriendBtn_Disable", !hasSummary);
}

void PopupUserInfo::ShowGuild(View bottom) {
    const bool hasGuild = !_userInfo._guildName.empty();
    bottom.Show("UnionName", hasGuild);
    bottom.Show("UnionName_No", !hasGuild);
    if (!hasGuild) return;
    bottom.SetText("UnionName", _userInfo._guildName);
    Node& emblem = bottom.GetNode().Find("Emblem_Position");
    // Each redraw instantiates a new emblem, so the former one has to go first or copies would
    // pile up under this node.
    emblem.DestroyChildren();
    UpdateGuildAgitEmblem(&Instantiate("Prefab/Object/Prefab_GuildAgitEmblem", &emblem), _userInfo._colorsLook,
                          _userInfo._colorsPattern, _userInfo._colorsCOA);
}

void PopupUserInfo::Message(Button& button) {
    const std::string& name = button.Name();
    const int userId = _userInfo._userId;
    if (name == "No" || name == "Close") return Close();
    if (name == "UnionBtn") {
        // The guild's id decides here, while ShowGuild goes by its name.
        if (_userInfo._guildId <= 0) return ToastTop(kTextNoGuild);
        // The second argument is true when the guild shown is not the player's own.
        return Popups().Show<PopupGuildDetail>().InitPopup(_userInfo._guildId,
                                                           GameData::Instance()._guildId != _userInfo._guildId);
    }
    if (name == "FriendBtn") {
        // Repeats the test that chose the visible button, so a click without a summary sends
        // nothing.
        if (HasSummary()) FriendsManager::Instance().AskFriendship(userId, &button);
        return;
    }
    if (name == "VSBtn") {
        return Popups().Show<PopupPvpSearching>().InitPopup(PopupPvpReady::eMatchType::friend_,
                                                            PvpMatchingInput::eConsumeType::none, 0, userId);
    }
    if (name == "BlockBtn") {
        // A full block list is reported before the id is looked at, so the toast appears even for
        // an id below 1.
        if (ChatManager::Instance().IsMaxBlock()) return ToastTop(kTextBlockListFull);
        if (userId < 1) return;
        return SendRequest<WWWAddChatBlock>(
            [&](auto& input) {
                // Name and honour come from the outer record, not from the leader summary.
                input._blockUserId = userId;
                input._blockUserName = _userInfo._strUserName;
                input._blockHonorPoint = _userInfo._honorPoint;
            },
            &button);
    }
    if (name == "BlockCancelBtn" && userId >= 1) {
        SendRequest<WWWRemoveChatBlock>([&](auto& input) { input._blockUserId = userId; }, &button);
    }
}
