/*
 * Handles the answers behind the guild hub: its tabs, chat, attendance, events, rankings, votes
 * and the hall's emblem colours. The tab answer does the most: it compares the arriving boss
 * schedule with the one the account holds, stores it, and then fills the open tab. Several other
 * handlers do not patch the screen themselves but ask the hub or another popup to fetch again, or
 * send a follow-up request. A popup may have closed before its answer arrives, so each is reached
 * through IfOpen or a null test.
 */
#include "features/guild/guild_hub_endpoints.h"

#include "app/scene_director.h"
#include "design/lookup/mission_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_boss_endpoints.h"
#include "features/guild/guild_member_endpoints.h"
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_agit_emblem_change.h"
#include "features/guild/popup_guild_agit_office.h"
#include "features/guild/popup_guild_boss.h"
#include "features/guild/popup_guild_detail.h"
#include "features/guild/popup_guild_ranking.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/town/guild_agit_scene.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextBossAwake = 60268;

// The medal and event rankings share one popup and one record type. If the popup is gone, the
// answer is dropped.
void ShowRanking(const List<GetGuildMedalRankingPramOutPutData>& ranking) {
    if (PopupGuildRanking* popup = Popups().GetPopupScript<PopupGuildRanking>()) popup->UpdateList(ranking);
}

}  // namespace

void WWWGetGuildTabList::OnSuccess() {
    GameData& account = GameData::Instance();
    // May be null, in which case the account and the marks are still brought up to date.
    PopupGuild* hub = Popups().GetPopupScript<PopupGuild>();
    // Chat and boss times are converted in place, by reference, so the lists handed to the hub
    // further down already hold usable times.
    for (GetGuildTabChatPramOutPutData& line : _outputParam._chatList)
        line._addTime = Util::gettimeof64bit(line._addTimeDouble);
    for (GetGuildTabBossPramOutPutData& boss : _outputParam._bossList)
        boss._killLimit = Util::gettimeof64bit(boss._killLimitDouble);
    const bool isBossTab = _inputParam._tab == ToInt(PopupGuild::Tab::boss);
    const GetGuildTabNewBossPramOutPutData& boss = _outputParam._newBossSchedule;
    if (hub && isBossTab) {
        // The level remembered from before a battle goes first, and is cleared so that it counts
        // once; otherwise the stored schedule's level is used. Remembered 4 and arriving 5 shows
        // the kill popup from 4 to 5. Stored 5 and arriving 5 shows nothing, nor does a level of 0
        // on either side.
        const int levelBefore =
            account._battleBeforeNewBossLevel > 0 ? account._battleBeforeNewBossLevel : account._newBossSchedule->_lv;
        account._battleBeforeNewBossLevel = 0;
        account.newBossAP = _outputParam._newBossAP;
        account._newBossAPTime = Util::gettimeof64bit(_outputParam._newBossAPTimeDouble);
        if (levelBefore > 0 && boss._lv > 0 && levelBefore < boss._lv)
            Popups().Show<PopupGuildBossKillNew>().InitPopup(account._newBossSchedule->_bossId, levelBefore,
                                                             boss._bossId, boss._lv);
    }
    using State = GetGuildTabNewBossPramOutPutData::State;
    // Like the kill popup above, this needs the old schedule and so must come before
    // SetGuildNewBossData. Only the step from Explore to Battle is announced.
    if (account._newBossSchedule->_state == State::Explore && boss._state == State::Battle)
        MsgBox::Tell(kTextBossAwake);
    if (isBossTab) account.SetGuildNewBossData(_outputParam._isNewBossReward, boss);
    GuildBossIcons::Refresh();
    if (hub && hub->IsOpen()) {
        // From here on the tab named in the answer decides what is filled, not the one in the
        // request.
        if (_outputParam._tab == ToInt(PopupGuild::Tab::boss)) {
            hub->UpdateBoss(_outputParam);
            hub->UpdateBossAP();
        }
        if (_outputParam._tab == ToInt(PopupGuild::Tab::chat))
            hub->UpdateListChat(_outputParam._chatList, _outputParam._lastChatIdx);
    }
    if (Popups().IsOpenPopup(PopupType::Battle)) {
        MsgBox::Tell(Texts::kBossHasChanged);
        Popups().Close(PopupType::Battle);
    }
}

void WWWAddGuildChat::Req() {
    // Replaced in the input itself, so the changed text is what gets sent. The line is not added
    // locally on success; the hub's AddChat is called instead.
    _inputParam._chat = MissionLookups::ChangeProhibitedWords(_inputParam._chat);
    Endpoint::Req();
}

void WWWAddGuildChat::OnSuccess() { Popups().IfOpen(&PopupGuild::AddChat); }

bool WWWAddGuildChat::OnFailure(STATE result) {
    if (result == STATE::STATE_GUILD_REFRESH) {
        GuildPopups::CloseAll(Texts::kAlreadyInGuild);
        return true;
    }
    if (result != STATE::STATE_USERNAME_PROHIBITION) return false;
    MsgBox::Tell(Texts::kNameProhibited);
    return true;
}

void WWWAttendGuild::OnSuccess() {
    constexpr int kTextAttended = 106954, kTextRewardMailed = 106955, kTextNoReward = 106956;
    GameData& account = GameData::Instance();
    // A date of 0 means that none was sent. It is skipped, and the account keeps the reward date
    // it had.
    if (_outputParam._guildAttendDateDouble > 0)
        _outputParam._guildAttendDate = Util::gettimeof64bit(_outputParam._guildAttendDateDouble);
    if (_outputParam._guildAttendRewardDateDouble > 0) {
        _outputParam._guildAttendRewardDate = Util::gettimeof64bit(_outputParam._guildAttendRewardDateDouble);
        account._guildAttendRewardDate = _outputParam._guildAttendRewardDate;
    }
    // The reward arrives by mail, so the count of waiting mail is asked for again.
    if (_outputParam._isReward) SendRequest<WWWGetStorageCount>();
    ToastCenter(Tables().String(kTextAttended) +
                Tables().String(_outputParam._isReward ? kTextRewardMailed : kTextNoReward));
    // Asked last, with the account's own guild, to get the guild's data as it stands after the
    // attendance.
    SendRequest<WWWGetGuildInfo>([&](auto& input) { input._guildId = account._guildId; });
}

// Claims this one result as handled without showing anything; the others go to the endpoint.
bool WWWAttendGuild::OnFailure(STATE result) { return result == STATE::STATE_NOT_SYNC; }

void WWWGetGuildEventReward::OnSuccess() {
    constexpr int kTextEventRewardMailed = 60599;
    // A reward checked before, or an empty list, is passed over in silence.
    if (_outputParam._isAlreadyCheck || _outputParam._listData.empty()) return;
    MsgBox::Tell(kTextEventRewardMailed);
    SendRequest<WWWGetStorageCount>();
}

void WWWGetGuildMedalRanking::OnSuccess() { ShowRanking(_outputParam._ranking); }

bool WWWGetGuildMedalRanking::OnFailure(STATE) {
    // UpdateList is not reached on a failure, so the block is reset here, and false leaves the
    // error to the endpoint.
    Popups().IfOpen(&PopupGuildRanking::ResetBlock);
    return false;
}

void WWWGetGuildEventRanking::OnSuccess() { ShowRanking(_outputParam._ranking); }

bool WWWGetGuildEventRanking::OnFailure(STATE) {
    Popups().IfOpen(&PopupGuildRanking::ResetBlock);
    return false;
}

void WWWGuildVote::OnSuccess() {
    constexpr int kTextVoted = 53662;
    Popups().Close(PopupType::GuildVote);
    Popups().Close(PopupType::GuildDetail);
    if (PopupGuild* hub = Popups().GetPopupScript<PopupGuild>()) {
        // An agreement that reaches the limit ends the vote, which the board tells.
        const GetGuildVotePramOutPutData& before = hub->VoteData();
        // Must run before UpdateVote, while `before` still holds the old count. With 4 of 5
        // agreed, one more agreement gives 4 + 1 >= 5 and the board is refreshed; a vote against
        // never does this.
        if (_inputParam._isAgree && before._agreeCount + 1 >= before._agreeLimit) hub->AddChat();
        hub->UpdateVote(_outputParam._voteData, _outputParam._isVote);
    }
    ToastTop(kTextVoted);
}

// Whatever the reason, the vote shown may be out of date, so its popups close and the hub asks for
// the board and the guild's information again. True keeps the endpoint from handling the failure
// too.
bool WWWGuildVote::OnFailure(STATE) {
    constexpr int kTextVoteFailed = 53663;
    Popups().Close(PopupType::GuildVote);
    Popups().Close(PopupType::GuildDetail);
    if (PopupGuild* hub = Popups().GetPopupScript<PopupGuild>()) {
        hub->AddChat();
        hub->RequestInformation(false);
    }
    ToastTop(kTextVoteFailed);
    return true;
}

bool WWWGuildVotePropose::OnFailure(STATE result) {
    Answered(result);
    return true;
}

// The toast is for a vote already running; the detail popup and the board refresh for any result,
// since either may have changed.
void WWWGuildVotePropose::Answered(STATE result) {
    constexpr int kTextVoteRunning = 60552;
    if (result == STATE::STATE_GUILD_VOTE_PROPOSE_ALREADY) ToastTop(kTextVoteRunning);
    Popups().IfOpen(&PopupGuildDetail::RequestInformation);
    Popups().IfOpen(&PopupGuild::AddChat);
}

void WWWAgitColorsChange::OnSuccess() {
    Popups().Close(PopupType::GuildAgitEmblemChange);
    // Hall data is written only while the hall scene is current, and before the scene and the
    // office redraw. Closing the emblem popup and refreshing the money display happen in either
    // case.
    if (GuildAgitScene::Current()) {
        Agit& hall = *GameData::Instance()._agit;
        hall._data->Copy(_outputParam._data);
        hall._dataGuild->_accumMedal = _outputParam._accumMedal;
        GuildAgitScene::IfCurrent(&GuildAgitScene::UpdateAgitInfo);
        Popups().IfOpen(&PopupGuildAgitOffice::UpdateAgitInfo);
    }
    SceneDirector::Instance().UpdateMoneyInfo();
}
