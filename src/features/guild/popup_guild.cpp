/*
 * Runs the guild's hub: its information, the vote, the day's attendance and the three tabs for
 * chat, guild boss and raid. InitPopup empties the display and sends the first requests; the
 * replies come back through UpdateInformation, UpdateVote, UpdateAgitInfo and UpdateListChat,
 * which store what they get and redraw. Pressing a tab only sends a request, and for the chat it
 * is the reply that switches the view. The popup keeps its own copy of the guild's record in
 * _guildInfo, which is null until the first reply, so code that needs it checks it first.
 */
#include "features/guild/popup_guild.h"

#include "design/core/heroes/domain/design_nation.h"
#include "design/feature/guild/design_raid.h"
#include "design/feature/town/design_agit_facility.h"
#include "design/lookup/guild_lookups.h"
#include "design/lookup/hero_lookups.h"
#include "design/lookup/town_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_hub_endpoints.h"
#include "features/guild/guild_member_endpoints.h"
#include "features/guild/popup_guild_attendance.h"
#include "features/guild/popup_guild_detail.h"
#include "features/guild/popup_guild_ranking.h"
#include "features/raid/popup_raid_boss_ranking.h"
#include "features/raid/raid_endpoints.h"
#include "features/raid/raid_manager.h"
#include "foundation/texts.h"
#include "platform/engine/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_input.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuild);

namespace {

constexpr int kTextNoticeDeleteAsk = 60407;
constexpr int kTextNoVote = 53661;
constexpr int kTextVoteAsk = 60555;
constexpr int kTextVoteCount = 60556;
constexpr int kTextHoursLeft = 51302;
constexpr int kTextNextAttendance = 106947;

// Indexed by the number of a Tab, so the order must follow that enum. Each name serves both as the
// tab's content node and as the node of its button under Buttons/ChattingBoss.
constexpr const char* kTabNames[] = {"", "Chatting", "Boss", "RaidBoss"};

// Tests a range, so the kinds between chat and changeSameOwner count as shown. A new kind outside
// it gets no row on the board until the bounds are changed.
bool IsShownKind(std::uint8_t type) {
    return type >= ToInt(PopupGuild::eChatType::chat) && type <= ToInt(PopupGuild::eChatType::changeSameOwner);
}

// Compares calendar dates, not distance: 23:59 and 00:01 two minutes later are different dates.
bool IsSameDate(DateTime a, DateTime b) { return a.Date() == b.Date(); }

/// The guild's attendance belongs to the day of its last change; on another day nobody has attended yet.
void ForgetPastAttendance(GetGuildPramOutPutData& guild, DateTime now) {
    // Without a raw time the DateTime field is left as it is, so calling this again on the same
    // record does no harm.
    if (guild._guildAttendChangeDateDouble > 0)
        guild._guildAttendChangeDate = Util::gettimeof64bit(guild._guildAttendChangeDateDouble);
    // With 12 attendances last changed at 23:50, a look at 00:05 sets the count to 0. This writes
    // into the record passed in, not only into what is shown.
    if (!IsSameDate(guild._guildAttendChangeDate, now)) guild._guildAttendCount = 0;
}

}  // namespace

// Works out where each row stands and returns the height of all of them. A chat line takes 63 + 63
// + 10 = 136, a notice 17 + 17 + 10 = 44. A chat line followed by a notice gives positions 63 + 25
// = 88 and 136 + 17 = 153, and a height of 180, which includes the gap of 10 after the last row.
float PopupGuild::LayOutBoard(const List<GetGuildTabChatPramOutPutData>& rows, List<float>& ys) {
    ys.clear();
    float height = 0;
    for (const GetGuildTabChatPramOutPutData& row : rows) {
        if (!IsShownKind(row._type)) {
            // A row that is not shown still gets an entry, so that ys[i] belongs to rows[i] in
            // UpdateListChat. It adds nothing to the height.
            ys.Add(0);
            continue;
        }
        const bool isChat = row._type == ToInt(eChatType::chat);
        const float c = isChat ? 63 : 17, b = isChat ? 25 : 0;
        height += c;
        ys.Add(height + b);
        height += c + 10;
    }
    return height;
}

std::string PopupGuild::ChatTime(DateTime added, DateTime now) {
    constexpr int kTextToday = 60217, kTextYesterday = 60218, kTextEarlier = 60219;
    const int text = IsSameDay(added, now)               ? kTextToday
                     : IsSameDay(added, now.AddDays(-1)) ? kTextYesterday
                                                         : kTextEarlier;
    return Format(Tables().String(text), added.Hour(), added.Minute());
}

std::string PopupGuild::AttendLeft(DateTime now) {
    // Counts to the next midnight after `now`: at 22:15 that leaves 1 hour and 45 minutes.
    const TimeSpan left = now.Date().AddDays(1) - now;
    const std::string inner = left.TotalHours() > 0
                                  ? Format(Tables().String(kTextHoursLeft), left.TotalHours())
                                  : Format(Tables().String(Texts::kMinutesLeft), std::max(0, int(left.TotalMinutes())));
    return Format(Tables().String(kTextNextAttendance), inner);
}

void PopupGuild::InitPopup(int guildId, bool isOpenRailTab) {
    PopupGuildRanking::ResetUpdateCur();
    _guildId = guildId;
    // These texts are emptied at once, so that nothing from the prefab or another guild shows
    // until the reply to RequestInformation fills them.
    for (const char* path : {"Info/Introduction/Label", "Info/Member/Label", "Info/JoinWay/Label",
                             "Info/Attendance/Label", "AttendanceBtn_Disable/Label", "Medal/Count"})
        SetText(path, "");
    Show("Info/Location/NationFlag", false);
    Show("Chatting", true);
    Show("Boss", false);
    Show("RaidBoss", false);
    Show("Chatting/Notice", false);
    FindAttendParts();
    _ap = &Find<Label>("Boss/IsBoss/ApInfo/Ap");
    _apTime = &Find<Label>("Boss/IsBoss/ApInfo/TimeLabel");
    UpdateBossAP();
    UpdateEventBossUI();
    Node& emblemAnchor = Find("GuildInfo/EmblemPosition");
    // The anchor is cleared first, so that opening the hub again does not put a second emblem on
    // top of the old one.
    emblemAnchor.DestroyChildren();
    _curEmblem = &Instantiate("Prefab/Object/Prefab_GuildAgitEmblem", &emblemAnchor);
    RequestInformation(false);
    using State = GetGuildTabNewBossPramOutPutData::State;
    // The opening tab is chosen from the boss schedule the account already holds. A request for
    // the raid tab goes first, then a boss being explored or fought, and otherwise the chat opens.
    const State bossState = GameData::Instance()._newBossSchedule->_state;
    UpdateTab(isOpenRailTab                                               ? Tab::raid
              : bossState == State::Explore || bossState == State::Battle ? Tab::boss
                                                                          : Tab::chat);
    if (GuildLookups::GetGuildBossEventReward(2))
        SendRequest<WWWGetGuildEventReward>([&](auto& input) { input._guildId = _guildId; });
}

void PopupGuild::RequestInformation(bool isOpenVote) {
    SendRequest<WWWGetGuildInfo>([&](auto& input) {
        input._guildId = _guildId;
        // The flag is not for this popup's display: WWWGetGuildInfo reads it from its input when
        // the reply is in and then calls OnUpdateVote.
        input._isOpenVote = isOpenVote;
    });
}

void PopupGuild::UpdateInformation(const GetGuildPramOutPutData& guild, GuildPosition position) {
    _position = position;
    // A copy of its own is needed because the popup later changes the notice and the attendance
    // count in it, while `guild` belongs to the caller.
    _guildInfo = MakeShared<GetGuildPramOutPutData>();
    _guildInfo->Copy(guild);
    SetText("GuildInfo/GuildName/Label", guild._guildName);
    SetText("Info/Introduction/Label", guild._desc);
    SetText("Info/Member/Label", Format("{0} / {1}", guild._member, TableManager::GameConfigInt("GUILD_MAXMEMBER")));
    SetText("Info/JoinWay/Label",
            Tables().String(guild._joinWay == ToInt(eJoinWay::always) ? Texts::kJoinAlways : Texts::kJoinRecognition));
    const auto nation = TableManager::getNation(guild._nationId);
    Show("Info/Location/NationFlag", nation != nullptr);
    if (nation) SetSprite("Info/Location/NationFlag", nation->_image);
    Show("Chatting/Notice/Close", _position == GuildPosition::owner);
    SetText("Chatting/Notice/Label", guild._notice);
    Show("Chatting/Notice", !guild._notice.empty());
    FillText("Medal/Count", guild._accumMedal);
    // Comes last because it reads the record and the member count stored above, and may set the
    // copy's attendance count to 0.
    UpdateAttendUI();
}

void PopupGuild::UpdateAgitInfo(const AgitPramOutPutData& hall) {
    if (_curEmblem) UpdateGuildAgitEmblem(_curEmblem.Get(), hall._colorsLook, hall._colorsPattern, hall._colorsCOA);
}

void PopupGuild::UpdateVote(const GetGuildVotePramOutPutData& vote, bool isVote) {
    _voteData = vote;
    _isVote = isVote;
    const bool isRunning = vote._guildId != 0 && vote._type != 0;
    // Uses the position from the last UpdateInformation, which therefore has to run first. The
    // owner does not see the button, and neither does anyone while no vote is running.
    Show("Buttons/Vote", _position != GuildPosition::owner && isRunning);
    // The question is for a member who has neither voted nor proposed the vote. The proposer and
    // those who have voted see the count of agreements against the limit.
    if (!isVote && vote._proposerUserId != GameData::Instance()._userId)
        SetText("Buttons/Vote/Label", Tables().String(kTextVoteAsk));
    else
        SetText("Buttons/Vote/Label", Format(Tables().String(kTextVoteCount), vote._agreeCount, vote._agreeLimit));
}

void PopupGuild::OnUpdateVote() {
    if (_voteData._guildId == 0 || _voteData._type == 0) return ToastTop(kTextNoVote);
    Popups().Show<PopupGuildVote>().InitPopup(_voteData, _isVote);
}

// Draws no row itself: it asks for the chat tab again, and the reply brings the lines. The limit
// of one request a second in UpdateTab applies here too.
void PopupGuild::AddChat() { UpdateTab(Tab::chat); }

void PopupGuild::UpdateTab(Tab tab) {
    const int now = static_cast<int>(Time().sinceStart);
    // Compares whole seconds, and -1 means no request so far. Requests at 10.1 and 10.9 both count
    // as second 10, so the later one is dropped, while one at 11.0 passes. A dropped request is
    // not made up for later.
    if (_prevSeconds != -1 && now - _prevSeconds < 1) return;
    _prevSeconds = now;
    RequestTab(tab);
}

void PopupGuild::RequestTab(Tab tab) {
    if (tab == Tab::raid) {
        const auto schedule = RaidManager::Instance().GetCurRaidSchedule(0);
        // The raid tab has an endpoint of its own. Without a current schedule it sends index 0.
        return SendRequest<WWWGetRaidSchedule>(
            [&](auto& input) { input._raidScheduleIdx = schedule ? schedule->_idx : 0; });
    }
    SendRequest<WWWGetGuildTabList>([&](auto& input) {
        input._guildId = _guildId;
        input._tab = ToInt(tab);
        // The highest index held goes along, so that the server can answer with the lines after
        // it. It is 0 while no line is held.
        input._lastChatIdx = _lastChatIdx;
    });
}

void PopupGuild::ChangeTab(Tab tab) {
    _tab = tab;
    for (const Tab each : {Tab::chat, Tab::boss, Tab::raid}) {
        const std::string name = kTabNames[ToInt(each)];
        Show(name, each == _tab);
        Show("Buttons/ChattingBoss/" + name + "/On", each == _tab);
        Show("Buttons/ChattingBoss/" + name + "/Off", each != _tab);
    }
    // Uses the position known at this moment. UpdateInformation does not touch this button, so a
    // position that arrives later shows here only at the next change of tab.
    Show("Buttons/NoticeBtn", _tab == Tab::chat && _position == GuildPosition::owner);
    Show("Buttons/ChatBtn", _tab == Tab::chat);
}

void PopupGuild::UpdateListChat(const List<GetGuildTabChatPramOutPutData>& rows, std::int64_t lastChatIdx) {
    ChangeTab(Tab::chat);
    Node& grid = Find("Chatting/ScrollView/Grid");
    // The whole board is rebuilt on each reply, since new lines shift the position of those
    // already there. The old nodes go before the list that points to them is cleared.
    for (Node* row : grid.Children()) row->DestroyNow();
    _itemListChat.clear();
    // An index of 0 means that the reply holds the board from its start. Lines already held are
    // thrown away, or they would appear twice.
    if (lastChatIdx == 0) {
        _dataListChat.clear();
        _lastChatIdx = 0;
    }
    // New lines go in front of those held: a reply of 9, 8 on top of 7, 6 gives 9, 8, 7, 6.
    List<GetGuildTabChatPramOutPutData> merged = rows;
    merged.Append(_dataListChat);
    _dataListChat = std::move(merged);
    List<float> ys;
    const float height = LayOutBoard(_dataListChat, ys);
    const auto row = FindAsset<Layout>("Prefab/Object/Prefab_GuildChatItem");
    const DateTime now = Util::GetCurrentTime();
    for (int i = 0; i < _dataListChat.Count(); ++i) {
        const GetGuildTabChatPramOutPutData& line = _dataListChat[i];
        if (!IsShownKind(line._type)) continue;
        // The newest line stands at the front, not at the end, so the index is taken as a maximum
        // over the shown lines and not from the last row.
        _lastChatIdx = std::max(_lastChatIdx, line._idx);
        Node& rowNode = row->Instantiate(&grid);
        rowNode.SetName(ToString(line._idx));
        rowNode.SetY(ys[i]);
        FillChatRow(rowNode, line, now);
        _itemListChat.Add(&rowNode);
    }
    ScrollView& scroll = Find<ScrollView>("Chatting/ScrollView");
    // The scroll view is switched on for the reset and afterwards stays on only if the rows fill
    // the view. The 10 taken off is the gap after the last row: one chat line counts as 126, not
    // 136.
    scroll.SetEnabled(true);
    scroll.ResetPosition();
    scroll.SetEnabled(height - 10 >= kBoardViewHeight);
}

void PopupGuild::FillChatRow(Node& row, const GetGuildTabChatPramOutPutData& line, DateTime now) {
    View view(row);
    const auto type = static_cast<eChatType>(line._type);
    const auto notice = [&](const std::string& text) {
        view.Show("Notice", true);
        view.SetText("Notice/Label", text);
    };
    // What _userId and _chat hold depends on the kind: for the facility kinds _userId is a
    // facility's id, and for startRaidSubGroup _chat is a raid's id written as text.
    switch (type) {
    case eChatType::chat: {
        // The row prefab has one part for the player's own lines and one for those of others, with
        // the same children in both, so the name of the part serves as the path's prefix.
        const std::string part = line._userId == GameData::Instance()._userId ? "My" : "Other";
        view.Show(part, true);
        view.SetText(part + "/Name", line._userName);
        view.SetText(part + "/Chatting", line._chat);
        view.SetText(part + "/Time", ChatTime(line._addTime, now));
        return;
    }
    case eChatType::join:
    case eChatType::leave:
        return notice(Format(Tables().String(type == eChatType::join ? 60417 : 60418), line._userName));
    case eChatType::voteStart:
    case eChatType::voteEnd:
        view.Show("Vote", true);
        view.SetText("Vote/Label", Format(Tables().String(type == eChatType::voteStart ? 60554 : 60561)));
        return;
    case eChatType::agitFacilityBuild:
    case eChatType::agitFacilityDestroy:
    case eChatType::agitFacilityActive: {
        const int text = type == eChatType::agitFacilityBuild     ? 106991
                         : type == eChatType::agitFacilityDestroy ? 106994
                                                                  : 106993;
        const auto facility = TownLookups::GetAgitFacility(line._userId);
        return notice(Format(Tables().String(text), facility ? Tables().String(facility->_name) : std::string()));
    }
    case eChatType::startRaidSubGroup: {
        // Text that is not a number is looked up as raid 0. If no raid is found, the notice is
        // still shown, with an empty name.
        const auto raid = GuildLookups::GetDesignRaid(TryParseInt(line._chat).value_or(0));
        return notice(
            Format(Tables().String(68400), line._userName, raid ? Tables().String(raid->_name) : std::string()));
    }
    case eChatType::changeOwner:
    case eChatType::changeSameOwner:
        return notice(Format(Tables().String(type == eChatType::changeOwner ? 68417 : 68418), line._userName));
    default: return;
    }
}

void PopupGuild::OpenInput(bool isNotice) {
    // One shared input serves both the chat and the notice, so each opening resets it and sets its
    // limit and submit action anew.
    InstanceInput& input = InstanceInput::Instance();
    input.Reset();
    input.GetInput().SetCharacterLimit(kLineLength);
    if (isNotice)
        input.SetOnSubmit(this, [this](Input&) { OnSubmitNotice(); });
    else
        input.SetOnSubmit(this, [this](Input&) { OnSubmitChat(); });
    input.Select();
}

void PopupGuild::OnSubmitChat() {
    // The text is cut to kLineLength here as well, whatever the field let through. An empty line
    // is not sent.
    const std::string text = PopupGuildDetail::CutUtf16(InstanceInput::Instance().GetString(), kLineLength);
    if (text.empty()) return;
    SendRequest<WWWAddGuildChat>([&](auto& input) { input._chat = text; });
}

void PopupGuild::SendGuildChange(const std::string& notice, Button* button) {
    // _guildInfo must not be null here; both callers check it. The popup's copy takes the new
    // notice before the server has answered, and Send masks prohibited words in that same copy.
    _guildInfo->_notice = notice;
    WWWChangeGuild::Send(*_guildInfo, button);
}

void PopupGuild::OnSubmitNotice() {
    if (!_guildInfo) return;
    const std::string text = PopupGuildDetail::CutUtf16(InstanceInput::Instance().GetString(), kLineLength);
    // An unchanged notice sends nothing. An empty text is allowed here, unlike in the chat, and
    // clears the notice.
    if (text == _guildInfo->_notice) return;
    SendGuildChange(text, _noticeBtn.Get());
}

void PopupGuild::OnNoticeDelete() {
    // The notice disappears at once, without waiting for the reply. A request goes out only if
    // there was a text to delete, and without a button, since the answer came from a message box.
    Show("Chatting/Notice", false);
    if (_guildInfo && !_guildInfo->_notice.empty()) SendGuildChange({}, nullptr);
}

void PopupGuild::FindAttendParts() {
    _attendLabel = &Find<Label>("Info/Attendance/Label");
    _attendLeftLabel = &Find<Label>("AttendanceBtn_Disable/Label");
    _attendBtn = &Find("AttendanceBtn");
    _attendBtnDisable = &Find("AttendanceBtn_Disable");
}

void PopupGuild::UpdateAttendUI() {
    if (!_guildInfo) return;
    // The labels may not have been looked up yet if this runs before InitPopup has found them.
    if (!_attendLabel) FindAttendParts();
    const DateTime now = Util::GetCurrentTime();
    ForgetPastAttendance(*_guildInfo, now);
    // Whether the player has attended comes from the account, while the count shown comes from the
    // guild's record. Exactly one of the two buttons is active.
    const bool isCollected = IsSameDay(GameData::Instance()._guildAttendRewardDate, now);
    _attendLabel->SetText(Format("{0} / {1}", _guildInfo->_guildAttendCount, _guildInfo->_member));
    _attendLeftLabel->SetText(
        isCollected ? AttendLeft(now)
                    : Format(Tables().String(kTextNextAttendance), Format(Tables().String(Texts::kMinutesLeft), 0)));
    _attendBtn->SetActive(!isCollected);
    _attendBtnDisable->SetActive(isCollected);
}

void PopupGuild::OnUpdate() {
    PopupBase::OnUpdate();
    if (_tab == Tab::raid) {
        _refreshTimeRaid -= Time().delta;
        if (_refreshTimeRaid <= 0) {
            // Adding 1 instead of setting it to 1 keeps the overshoot, so the refreshes do not
            // drift: from 0.01 a frame of 0.05 leads to -0.04 and then to 0.96. After a very long
            // frame the missed refreshes follow one per frame.
            _refreshTimeRaid += 1;
            OpenRaidBoss();
        }
    } else if (_tab == Tab::boss) {
        _refreshTime -= Time().delta;
        if (_refreshTime <= 0) {
            // The boss tab's time, points, event and attendance are redrawn about once a second.
            // The chat tab has no such refresh.
            UpdateTime();
            UpdateBossAP();
            UpdateEventBossUI();
            UpdateAttendUI();
            _refreshTime += 1;
        }
    }
}

void PopupGuild::Message(Button& button) {
    const std::string& name = button.Name();
    const Node* parent = button.GetNode().Parent();
    // This has to be tested before the names below: the notice's own button is called Close as
    // well and would otherwise shut the whole hub.
    if (parent && parent->Name() == "Notice") {
        // The answer comes after this method has returned, when the popup may be gone. WhileAlive
        // ties the callback to its life.
        MsgBox::Ask(kTextNoticeDeleteAsk, WhileAlive([this] { OnNoticeDelete(); }));
        return;
    }
    if (name == "No" || name == "Close") {
        if (_raidRigPosition) {
            _raidRigPosition->SetActive(false);
            _isPopupClose = true;
        }
        PopupRaidBossRanking::ClearGetRankTime();
        return Close();
    }
    if (name == "DetailBtn") {
        if (_guildInfo) Popups().Show<PopupGuildDetail>().InitPopup(_guildId, false);
        return;
    }
    // A tab's button is either of its two faces.
    const std::string& tab = (name == "On" || name == "Off") && parent ? parent->Name() : name;
    // Pressing "On" or "Off" below the node Boss gives the tab "Boss", and so does a button that
    // carries that name itself.
    if (tab == "Chatting") return UpdateTab(Tab::chat);
    if (tab == "Boss") return UpdateTab(Tab::boss);
    if (tab == "RaidBoss") return UpdateTab(Tab::raid);
    if (name == "ChatBtn") return OpenInput(false);
    if (name == "NoticeBtn") {
        // Kept because the notice is submitted after this method has returned, and OnSubmitNotice
        // passes the button on with the request.
        _noticeBtn = &button;
        return OpenInput(true);
    }
    if (name == "RankingBtn") return Popups().Show<PopupGuildRanking>().InitPopup(_guildId);
    if (name == "Vote") {
        // One who has voted gets fresh counts first, and the reply then opens the vote. One who
        // has not sees it at once with the data held.
        if (_isVote) return RequestInformation(true);
        return Popups().Show<PopupGuildVote>().InitPopup(_voteData, _isVote);
    }
    if (name == "AttendanceBtn") {
        // Checked again on the press, because the button is redrawn each second only on the boss
        // tab and may be out of date on the others.
        if (IsSameDay(GameData::Instance()._guildAttendRewardDate, Util::GetCurrentTime())) return;
        return Popups().Show<PopupGuildAttendanceCheck>().InitPopup();
    }
    // The boss and raid handlers do not end the method, so the button's name is still compared
    // with AttendanceBonus after them.
    if (_tab == Tab::boss) BossMessage(button);
    if (_tab == Tab::raid) RaidMessage(button);
    if (name == "AttendanceBonus") {
        if (!_guildInfo) return;
        // The day may have changed since the record arrived. Without this, the bonus would be
        // shown for yesterday's count.
        ForgetPastAttendance(*_guildInfo, Util::GetCurrentTime());
        Popups().Show<PopupGuildAtkBonus>().InitPopup(GameData::Instance()._newBossSchedule->_schedule,
                                                      _guildInfo->_guildAttendCount);
        return;
    }
}
