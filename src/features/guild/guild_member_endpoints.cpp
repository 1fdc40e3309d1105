/*
 * Turns the server's answers about founding, joining, leaving and running a guild into changes of
 * the account and of the open guild popups. An OnSuccess first brings the reply into shape, above
 * all by making DateTimes of its raw double times, then stores what belongs to the account, and
 * last refreshes or closes popups. An OnFailure returns true for a result it has answered with a
 * message here and false for the others. GameData is the state they share, and the hub reads it
 * while it opens, so the account has to be up to date before a popup is shown.
 */
#include "features/guild/guild_member_endpoints.h"

#include "design/lookup/mission_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_boss_endpoints.h"
#include "features/guild/guild_endpoints.h"
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_detail.h"
#include "features/guild/popup_guild_new_member.h"
#include "features/guild/popup_guild_search.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextNameTaken = 60403;
constexpr int kTextGuildFull = 60409;
constexpr int kTextGuildEmpty = 60321;

// The reply carries these times as doubles, and the DateTime fields are derived from them. Callers
// run this before they copy the record into the account, since the copy takes the DateTime fields
// as they stand.
void FromDoubles(UserInformationPramOutPutData& info) {
    info._guildJoinCntDate = Util::gettimeof64bit(info._guildJoinCntDateDouble);
    info._guildAttendRewardDate = Util::gettimeof64bit(info._guildAttendRewardDateDouble);
}

/// Opens the hub of the guild just founded or joined, and tells the rest of the game.
void EnterGuild() {
    GameData& account = GameData::Instance();
    // The caller must have stored the new guild id in the account by now, because the hub sends
    // its requests with the id it is given here.
    Popups().Show<PopupGuild>().InitPopup(account._guildId, false);
    SendRequest<WWWGetGuildNewBossState>();
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Guild_Join, 1, true, 0);
    WorldScene::IfMenu(&GlobalMenu::UpdateRaidBoss);
}

void AlreadyInGuild() { GuildPopups::CloseAll(Texts::kAlreadyInGuild); }

// Returns true only when the result matched and the message was shown, so that calls can be
// chained with || and end at the first match.
bool TellIf(WWWData::STATE result, WWWData::STATE expected, int textId) {
    if (result != expected) return false;
    MsgBox::Tell(textId);
    return true;
}

}  // namespace

void GuildPopups::CloseAll(int textId) {
    MsgBox::Tell(textId);
    for (PopupType type : {PopupType::Guild, PopupType::GuildDetail, PopupType::GuildCreate, PopupType::GuildSearch})
        Popups().Close(type);
}

std::string GuildMembershipText::CoolTimeLeft(int textId, DateTime joinCountDate, DateTime now) {
    // A join date ahead of `now` counts as no time elapsed, so the wait shown is never longer than
    // the configured one.
    const std::int64_t elapsed =
        std::max<std::int64_t>(0, static_cast<std::int64_t>((now - joinCountDate).TotalSeconds()));
    // GUILDLEAVE_COOLTIME is taken in seconds, as the elapsed time is. A wait that is already over
    // gives 0, not a negative number.
    const std::int64_t remaining =
        std::max<std::int64_t>(0, TableManager::GameConfigInt("GUILDLEAVE_COOLTIME") - elapsed);
    // Only the largest unit is shown, rounded down. With 6400 seconds remaining, 6400 / 3600 gives
    // 1 with text 60232; 3599 seconds give 59 with text 60233; 45 seconds give 45 with text 60234.
    const auto [unitText, count] = remaining >= 3600 ? std::pair{60232, remaining / 3600}
                                   : remaining >= 60 ? std::pair{60233, remaining / 60}
                                                     : std::pair{60234, remaining};
    return Format(Tables().String(textId) + "\n\n" + Tables().String(unitText), count);
}

void WWWCreateGuild::OnSuccess() {
    GameData& account = GameData::Instance();
    // The reply holds the gold left after the price, so it replaces the account's amount and
    // nothing is subtracted here.
    account.set_gold(_outputParam._gold);
    account._guildId = _outputParam._data._guildId;
    account._guildName = _outputParam._data._guildName;
    for (PopupType type : {PopupType::GuildCreate, PopupType::GuildSearch, PopupType::GuildAgitEmblemChange})
        Popups().Close(type);
    // InitPopup builds the emblem object that UpdateAgitInfo then colours. In the other order the
    // hall's look would be dropped, as UpdateAgitInfo does nothing without an emblem.
    Popups().Show<PopupGuild>().InitPopup(account._guildId, false);
    Popups().IfOpen(&PopupGuild::UpdateAgitInfo, _outputParam._dataAgit);
    SendRequest<WWWGetGuildNewBossState>();
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Guild_Join, 1, true, 0);
    WorldScene::IfMenu(&GlobalMenu::UpdateRaidBoss);
}

bool WWWCreateGuild::OnFailure(STATE result) {
    if (result == STATE::STATE_GUILD_ALREADY_JOIN) {
        AlreadyInGuild();
        return true;
    }
    // The results exclude one another and || stops at the first match, so at most one box opens. A
    // result not listed here returns false.
    return TellIf(result, STATE::STATE_GUILD_NAME_EXIST, kTextNameTaken) ||
           TellIf(result, STATE::STATE_USERNAME_PROHIBITION, Texts::kNameHasBadWord) ||
           TellIf(result, STATE::STATE_USERNAME_IMPOSSIBLE, Texts::kNameHasBadWord) ||
           TellIf(result, STATE::STATE_USERNAME_IMPOSSIBLE_LENGTH, Texts::kGuildNameLength);
}

void WWWGetGuild::OnSuccess() { Popups().IfOpen(&PopupGuildSearch::UpdateList, _outputParam); }

void WWWJoinGuild::OnSuccess() {
    constexpr int kTextApplied = 60401;
    GameData& account = GameData::Instance();
    // The dates are converted before the record is copied, or the account would take over DateTime
    // fields that do not match the reply's doubles.
    FromDoubles(_outputParam._userGameInfo);
    *account._userGameInfo = _outputParam._userGameInfo;
    // A guild that lets players in by recognition has only received an application. The account
    // gets no guild id, the search and detail stay open, and the hub is not shown.
    if (_outputParam._joinWay == ToInt(PopupGuild::eJoinWay::recognition)) {
        MsgBox::Tell(kTextApplied);
        return;
    }
    account._guildId = _outputParam._guildId;
    account._guildName = _outputParam._guildName;
    Popups().Close(PopupType::GuildSearch);
    Popups().Close(PopupType::GuildDetail);
    EnterGuild();
}

bool WWWJoinGuild::OnFailure(STATE result) {
    switch (result) {
    case STATE::STATE_GUILD_ALREADY_JOIN: AlreadyInGuild(); return true;
    case STATE::STATE_GUILD_MEMBER_FULL: MsgBox::Tell(kTextGuildFull); return true;
    case STATE::STATE_GUILD_MEMBER_ZERO: ToastTop(kTextGuildEmpty); return true;
    case STATE::STATE_GUILD_JOIN_COOLTIME: {
        constexpr int kTextJoinCoolTime = 60235;
        GameData& account = GameData::Instance();
        // This refusal carries the player's record too. It is stored first, because the wait shown
        // below is counted from the join date in it.
        FromDoubles(_outputParam._userGameInfo);
        *account._userGameInfo = _outputParam._userGameInfo;
        MsgBox::Tell(GuildMembershipText::CoolTimeLeft(kTextJoinCoolTime, account._userGameInfo->_guildJoinCntDate,
                                                       Util::GetCurrentTime()));
        return true;
    }
    default: return false;
    }
}

void WWWJoinGuildMember::OnSuccess() {
    // Only an accepted applicant changes the member list. The applicants and the guild's
    // information are asked for again after a refusal as well.
    if (_outputParam._isAccept) Popups().IfOpen(&PopupGuildDetail::RequestList);
    Popups().IfOpen(&PopupGuildNewMember::RequestList);
    Popups().IfOpen(&PopupGuildDetail::RequestInformation);
}

bool WWWJoinGuildMember::OnFailure(STATE result) {
    if (result == STATE::STATE_GUILD_MEMBER_FULL) {
        MsgBox::Tell(kTextGuildFull);
        return true;
    }
    // What remains is an applicant who has meanwhile got into a guild. The leader's own popups
    // stay open, unlike when the player himself is already in one.
    if (result != STATE::STATE_GUILD_ALREADY_JOIN) return false;
    constexpr int kTextApplicantInGuild = 60408;
    std::string name;
    if (PopupGuildNewMember* applicants = Popups().GetPopupScript<PopupGuildNewMember>()) {
        // The name is looked up in the list on show before a new one is requested. If the
        // applicants' popup is closed, the name stays empty and the message still appears.
        name = applicants->GetUserName(_outputParam._guildMemberUserId);
        applicants->RequestList();
    }
    MsgBox::Tell(Format(Tables().String(kTextApplicantInGuild), name));
    return true;
}

void WWWLeaveGuildMember::OnSuccess() {
    Popups().Close(PopupType::Guild);
    Popups().Close(PopupType::GuildDetail);
    GameData& account = GameData::Instance();
    // An id of 0 and an empty name stand for having no guild. Hall, reward flag and name go with
    // the id, and the marks are refreshed last, after all of them are cleared.
    account._guildId = 0;
    account._guildName.clear();
    account._agit->Clear();
    account._isNewBossReward = false;
    GuildBossIcons::RefreshGuildMarks();
}

void WWWBanGuildMember::OnSuccess() { Popups().IfOpen(&PopupGuildDetail::RequestInformation); }

void WWWChangeGuildMemberPosition::OnSuccess() { Popups().IfOpen(&PopupGuildDetail::RequestList); }

void WWWGetGuildMemberList::OnSuccess() {
    // The loop takes each member by reference, so the converted time lands in the reply that is
    // handed to the popup below.
    for (GetGuildMemberPramOutPutData& member : _outputParam._listData)
        member._lastLogoutTime = Util::gettimeof64bit(member._lastLogoutTimeDouble);
    Popups().IfOpen(&PopupGuildDetail::UpdateList, _outputParam);
}

void WWWGetGuildNewMemberList::OnSuccess() { Popups().IfOpen(&PopupGuildNewMember::UpdateList, _outputParam); }

void WWWGetGuildInfo::OnSuccess() {
    GameData& account = GameData::Instance();
    // The reply's position is the player's in the guild asked about, so a look at another guild (the detail that a
    // lord's profile opens) answers none. Taken as the account's, it would strip an officer of his rank in his own
    // guild until his own guild is read again, and the world menu's raid button would drop its battle-start mark.
    if (_inputParam._guildId == account._guildId) account._guildPosition = _outputParam._position;
    // Kill times and the proposer's time are converted before either popup receives the reply.
    for (GetGuildBossKillPramOutPutData& kill : _outputParam._listData)
        kill._killTime = Util::gettimeof64bit(kill._killTimeDouble);
    _outputParam._voteData._proposerTime = Util::gettimeof64bit(_outputParam._voteData._proposerTimeDouble);
    Popups().IfOpen(&PopupGuildDetail::UpdateInformation, _outputParam);
    if (PopupGuild* hub = Popups().GetPopupScript<PopupGuild>()) {
        // The order matters: UpdateVote reads the position that UpdateInformation stores, and
        // OnUpdateVote opens the vote with the data that UpdateVote stores.
        hub->UpdateInformation(_outputParam._data, static_cast<GuildPosition>(_outputParam._position));
        hub->UpdateVote(_outputParam._voteData, _outputParam._isVote);
        hub->UpdateAgitInfo(_outputParam._dataAgit);
        if (_inputParam._isOpenVote) hub->OnUpdateVote();
    }
}

void WWWChangeGuild::Send(GetGuildPramOutPutData& guild, Button* button) {
    // Masking has to come before the request, which copies the record as it stands at that moment.
    guild._desc = MissionLookups::ChangeProhibitedWords(guild._desc);
    guild._notice = MissionLookups::ChangeProhibitedWords(guild._notice);
    SendRequest<WWWChangeGuild>([&](auto& input) { input._data.Copy(guild); }, button);
}

void WWWChangeGuild::OnSuccess() {
    Popups().Close(PopupType::GuildDetail);
    // UpdateInformation stores the position it is given, and with it the right to the notice
    // buttons. The owner is the one who changes the record, so his position is passed on.
    Popups().IfOpen(&PopupGuild::UpdateInformation, _outputParam._data, GuildPosition::owner);
}

bool WWWChangeGuild::OnFailure(STATE result) {
    return TellIf(result, STATE::STATE_USERNAME_PROHIBITION, Texts::kNameProhibited);
}
