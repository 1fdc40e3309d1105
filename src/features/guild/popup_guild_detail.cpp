/*
 * Shows one guild with its members and lets each viewer do what their rank allows. InitPopup asks
 * for the guild, UpdateInformation stores the answer and ShowGuild draws it, and only then is the
 * member list requested, because UpdateList decides on each row's buttons by the viewer's rank and
 * the running vote. Edits gather in _guildInfoAfter, while _guildInfo stays as received; closing
 * the popup compares the two and sends the edited copy if they differ. Presses that Message does
 * not handle go to RowMessage, which notes the row's user in _selectedItemIdx for the methods that
 * act on it.
 */
#include "features/guild/popup_guild_detail.h"

#include "features/guild/popup_guild.h"

#include "app/scene_director.h"
#include "design/core/config/design_game_config.h"
#include "design/core/heroes/domain/design_nation.h"
#include "design/lookup/hero_lookups.h"
#include "design/table_manager.h"
#include "features/arena/popup_pvp_searching.h"
#include "features/friends/friends_manager.h"
#include "features/friends/leader_card.h"
#include "features/guild/guild_hub_endpoints.h"
#include "features/guild/guild_member_endpoints.h"
#include "features/guild/popup_guild_create.h"
#include "features/guild/popup_guild_new_member.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "foundation/texts.h"
#include "foundation/user_name.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuildDetail);

namespace {

constexpr int kTextDescCaption = 60310;
constexpr int kTextLeaveAsk = 60414;
constexpr int kTextLeaveCoolTime = 60231;
/// The introduction, the owner's prompt among it, is grey until it holds the guild's own words.
constexpr Color kIntroductionPrompt = Color::Rgb(0xB3B1B1);
constexpr Color kIntroductionWritten = Color::White();

std::string PositionText(std::uint8_t position) {
    switch (static_cast<GuildPosition>(position)) {
    case GuildPosition::sameOwner: return Tables().String(60307);
    case GuildPosition::owner: return Tables().String(60306);
    case GuildPosition::superbMember: return Tables().String(60322);
    case GuildPosition::senior: return Tables().String(68415);
    default: return Tables().String(60308);
    }
}

constexpr const char* kRankSprites[] = {"Ranking_1st", "Ranking_2nd", "Ranking_3rd"};

// Under an hour and from 30 days on the text is fixed; between them the larger unit that reaches 1
// is used. 36 hours away pass 1.5 to the days text, 5 hours pass 5 to the hours text.
std::string AwayText(DateTime lastLogout, DateTime now) {
    const TimeSpan away = now - lastLogout;
    if (away.TotalDays() >= 30) return Tables().String(60316);
    if (away.TotalDays() >= 1) return Format(Tables().String(60315), away.TotalDays());
    if (away.TotalHours() >= 1) return Format(Tables().String(60314), away.TotalHours());
    return Tables().String(60317);
}

}  // namespace

// Cuts by UTF-16 units yet does not split a character: one above U+FFFF takes two units and is
// dropped whole if only one is left. A cut to 2 of the letter a followed by such a character keeps
// just the letter, since the count would reach 3.
std::string PopupGuildDetail::CutUtf16(const std::string& text, int units) {
    std::u32string kept;
    int used = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        used += character > 0xFFFF ? 2 : 1;
        if (used > units) break;
        kept += character;
    }
    return EncodeUtf8(kept);
}

void PopupGuildDetail::InitPopup(int guildId, bool isOtherGuild) {
    _guildId = guildId;
    _isOtherGuild = isOtherGuild;
    _nameInput = &Find<Input>("Info/Introduction");
    _nameInput->onChange.Set(this, [this](Input&) { OnChange(); });
    _nameInput->GetLabel().SetColor(kIntroductionPrompt);
    // The counts show nothing until the information comes; each label keeps its layout's text as its format.
    for (const char* path : {"Info/Member/Label", "Info/Point/Label", "Buttons/LeaderBtn/NewMember/Count"})
        SetText(path, "");
    RequestInformation();
}

void PopupGuildDetail::RequestInformation() {
    SendRequest<WWWGetGuildInfo>([&](auto& input) { input._guildId = _guildId; });
}

void PopupGuildDetail::RequestList() {
    SendRequest<WWWGetGuildMemberList>([&](auto& input) { input._guildId = _guildId; });
}

void PopupGuildDetail::UpdateInformation(const GetGuildInfoParamOutput& response) {
    _detailType = static_cast<ePosition>(response._position);
    _guildInfo = response._data;
    _newMemberCount = response._newMemberCount;
    _medal = 0;
    for (const GetGuildBossKillPramOutPutData& kill : response._listData) _medal += kill._medal;
    _voteData = response._voteData;
    ShowGuild();
}

// Starts the editable copy again from the received record, so edits not yet sent are lost whenever
// the information arrives anew.
void PopupGuildDetail::ShowGuild() {
    _guildInfoAfter = {};
    _guildInfoAfter._guildId = _guildInfo._guildId;
    _guildInfoAfter._guildName = _guildInfo._guildName;
    _guildInfoAfter._joinWay = _guildInfo._joinWay;
    _guildInfoAfter._nationId = _guildInfo._nationId;
    _guildInfoAfter._member = _guildInfo._member;
    _guildInfoAfter._desc = _guildInfo._desc;
    _guildInfoAfter._notice = _guildInfo._notice;
    SetText("Info/Name", _guildInfo._guildName);
    const bool isEmpty = _guildInfo._desc.empty();
    Label& introduction = _nameInput->GetLabel();
    // Setting the text runs the input's change handler as typing does; the owner's prompt keeps the colour that the
    // label had, and only the guild's own words turn it white.
    const Color shownColor = introduction.GetColor();
    _nameInput->SetText(isEmpty ? (_detailType == ePosition::owner ? Tables().String(kTextDescCaption) : "")
                                : _guildInfo._desc);
    introduction.SetColor(isEmpty ? shownColor : kIntroductionWritten);
    FillText("Info/Member/Label", _guildInfo._member, TableManager::GameConfigInt("GUILD_MAXMEMBER"));
    FillText("Info/Point/Label", _medal);
    SetNationId(_guildInfoAfter._nationId);
    UpdateDetailType();
    RequestList();
}

// For another guild the viewer's rank counts for nothing: the editing, Leave and the leader's
// buttons are off, and Join depends only on whether the player already has a guild. In the own
// guild just the owner may edit, while a sameOwner shares the leader's buttons.
void PopupGuildDetail::UpdateDetailType() {
    const bool isAlways = _guildInfo._joinWay == 1;
    Show("Info/JoinWay/JoinCheck1/Check", isAlways);
    Show("Info/JoinWay/JoinCheck2/Check", !isAlways);
    SetText("Info/JoinWay/Label", Tables().String(isAlways ? Texts::kJoinAlways : Texts::kJoinRecognition));
    // A rank value above senior stops here, which leaves the buttons and the editing as they were.
    if (ToInt(_detailType) > ToInt(ePosition::senior)) return;
    const bool hasGuild = GameData::Instance()._guildId > 0;
    const bool isOwner = !_isOtherGuild && _detailType == ePosition::owner;
    const bool isLeader = !_isOtherGuild && (isOwner || _detailType == ePosition::sameOwner);
    const bool isMember =
        !_isOtherGuild && (_detailType == ePosition::member || _detailType == ePosition::superbMember ||
                           _detailType == ePosition::senior);
    _nameInput->SetEnabled(isOwner);
    SetButtonEnabled("Info/Location/NationFlag", isOwner);
    Show("Buttons/Join", _isOtherGuild ? !hasGuild : _detailType == ePosition::None);
    Show("Buttons/Leave", isMember);
    Show("Buttons/LeaderBtn", isLeader);
    if (isLeader) FillText("Buttons/LeaderBtn/NewMember/Count", _newMemberCount);
    Show("Info/JoinWay/JoinCheck1", isOwner);
    Show("Info/JoinWay/JoinCheck2", isOwner);
    Show("Info/JoinWay/Label", !isOwner);
}

void PopupGuildDetail::SetNationId(int nationId) {
    _guildInfoAfter._nationId = nationId;
    const auto nation = TableManager::getNation(nationId);
    Show("Info/Location/NationFlag/Flag", nation != nullptr);
    if (nation) SetSprite("Info/Location/NationFlag/Flag", nation->_image);
}

void PopupGuildDetail::UpdateJoinWay(std::uint8_t joinWay) {
    _guildInfoAfter._joinWay = joinWay;
    Show("Info/JoinWay/JoinCheck1/Check", joinWay == 1);
    Show("Info/JoinWay/JoinCheck2/Check", joinWay != 1);
}

void PopupGuildDetail::OnChange() {
    if (!_nameInput->GetLabel().Text().empty()) _nameInput->GetLabel().SetColor(kIntroductionWritten);
    const std::string text = _nameInput->Text();
    // Setting the text runs this handler once more; the cut text is within the limit, so the
    // second run ends there.
    if (UserName::Utf16Length(text) > kDescLength) _nameInput->SetText(CutUtf16(text, kDescLength));
}

// The first row whose day is reached wins, so the order of the table matters. With rows for 30 and
// then 14 days, 20 days away take the second row's rate. ProposeVote treats a rate of 0, which
// also stands for no row reached, as no vote possible.
int PopupGuildDetail::VoteRate(int days) {
    for (const DesignGuildVoteData& row : TableOf<DesignGameConfig>().lstGuildVote()) {
        if (row._day <= days) return row._rate;
    }
    return 0;
}

// The rate is in ten-thousandths of the members less two, rounded up. With 30 members and 5000 it
// is 28 * 5000 / 10000 = 14; with 9 members, 3.5 becomes 4. Two members or fewer give 0 or less,
// which ProposeVote refuses.
std::int16_t PopupGuildDetail::NeededVotes(int memberCount, int rate) {
    return static_cast<std::int16_t>(std::ceil((memberCount - 2) * rate / 10000.0));
}

// The leading colons are needed: inside the class the plain name means this method, which would
// call itself.
std::string PopupGuildDetail::AwayText(DateTime lastLogout, DateTime now) { return ::AwayText(lastLogout, now); }

// Rebuilds every row and the list behind them in the order of the answer, which is also the
// ranking shown. ProposeVote, ChangePosition and the Ban button look members up in _dataList, so
// rows and list must be replaced together.
void PopupGuildDetail::UpdateList(const GetGuildMemberListParamOutput& response) {
    const DateTime now = Util::GetCurrentTime();
    const int minDays = TableOf<DesignGameConfig>().minGuildVote();
    Node& grid = Find("ScrollView/Grid");
    // Rows are named by user id and found by that name, so the old ones have to go before new ones
    // with the same names are made.
    for (Node* row : grid.Children()) row->DestroyNow();
    _dataList.clear();
    const auto row = FindAsset<Layout>("Prefab/Object/Prefab_GuildMemberItem");
    const GameData& account = GameData::Instance();
    const bool isOwnGuild = response._guildId == account._guildId;
    const bool isVoteRunning = _voteData._guildId != 0 || _voteData._type != 0;
    // A member's medals read in the words of the guild's total.
    const std::string& scoreFormat = LabelAt("Info/Point/Label").LayoutText();
    for (const GetGuildMemberPramOutPutData& listed : response._listData) {
        GetGuildMemberPramOutPutData& member = _dataList.emplace_back(listed);
        Node& rowNode = row->Instantiate(&grid);
        rowNode.SetName(ToString(member._userId));
        View view(rowNode);
        // Counted after the member was added, so the first is 1. Places 1 to 3 take the sprite at
        // place - 1; later ones have no background, which keeps the index within the three.
        const int place = _dataList.Count();
        view.SetText("Number/Label", place);
        view.Show("Number/Background", place <= 3);
        if (place <= 3) view.SetSprite("Number/Background", kRankSprites[place - 1]);
        const std::string title = LeaderCard::TitleName(member._titleId);
        view.SetText("TitleName", title.empty() ? "-" : title);
        view.SetText("Name", member._userName);
        view.SetText("Grade", PositionText(member._position));
        view.SetText("Honor", LeaderCard::HonorName(member._honor));
        Label& score = view.LabelAt("Score");
        score.SetText(Format(scoreFormat.empty() ? score.LayoutText() : scoreFormat, member._guildMedal));
        const std::string away = AwayText(member._lastLogoutTime, now);
        view.SetText("LoginDate", away);
        const bool isSelf = member._userId == account._userId;
        const auto position = static_cast<ePosition>(member._position);
        const bool mayPlace = isOwnGuild && _detailType == ePosition::owner && !isSelf;
        view.SetButtonEnabled("Grade", mayPlace);
        view.Show("Grade/MemberButton", mayPlace);
        const bool isRankAndFile =
            position == ePosition::member || position == ePosition::superbMember || position == ePosition::senior;
        // The owner may ban anyone else; a sameOwner may ban only the three lower ranks, so
        // neither the owner nor another sameOwner.
        view.Show("MenuList/Ban",
                  isOwnGuild && !isSelf &&
                      (_detailType == ePosition::owner || (_detailType == ePosition::sameOwner && isRankAndFile)));
        const double awayDays = (now - member._lastLogoutTime).TotalDays();
        // A vote is offered on the owner's row alone, to the other members, and only while no vote
        // is running and the owner has been away for at least minDays. The days keep their
        // fraction here.
        view.Show("Vote", isOwnGuild && !isSelf && !isVoteRunning && position == ePosition::owner &&
                              _detailType != ePosition::owner && awayDays >= minDays);
        view.Show("MenuList/GoMap", isOwnGuild && !isSelf);
        view.Show("MenuList/VS", isOwnGuild && !isSelf);
        view.Show("MenuList/Friends",
                  !isSelf && !FriendsManager::Instance().GetFriendsData(FriendsType::normal, member._userId));
        view.Show("MenuBtn", !isSelf);
        // The date is worked out once and kept in _dataList; the mark shows if it falls on today's
        // date, not within the last 24 hours.
        member._guildAttendDate = Util::gettimeof64bit(member._guildAttendDateDouble);
        view.Show("Number/AttendanceCheck", member._guildAttendDate.Date() == now.Date());
        view.Show("MenuList", false);
        view.Show("PermissionMenuList", false);
        // The rows are made after the popup has wired its buttons.
        SceneDirector::BuildButtonMessage(rowNode, this, &PopupGuildDetail::Message);
    }
    if (_dataList.Count() > 1) grid.Get<Grid>().Reposition();
    ScrollView& scroll = Find<ScrollView>("ScrollView");
    scroll.ResetPosition();
    scroll.SetEnabled(_dataList.Count() > 6);
}

// The pointer leads into _dataList and is good only until UpdateList fills it again.
const GetGuildMemberPramOutPutData* PopupGuildDetail::FindMember(int userId) const {
    for (const GetGuildMemberPramOutPutData& member : _dataList) {
        if (member._userId == userId) return &member;
    }
    return nullptr;
}

void PopupGuildDetail::ProposeVote() {
    constexpr int kTextVoteAsk = 60551, kTextTooFewToVote = 53679;
    const GetGuildMemberPramOutPutData* owner = FindMember(_selectedItemIdx);
    const DateTime lastLogout = owner ? owner->_lastLogoutTime : DateTime();
    // Cut to whole days before the rate is looked up, so 13.9 days away count as 13 and do not
    // reach a row for 14.
    const int days = static_cast<int>((Util::GetCurrentTime() - lastLogout).TotalDays());
    const int rate = VoteRate(days);
    if (rate == 0) return;
    const std::int16_t needed = NeededVotes(_dataList.Count(), rate);
    if (needed <= 0) return static_cast<void>(MsgBox::Tell(kTextTooFewToVote));
    // Read from the row itself, so the question uses the same words as the list even if time has
    // passed since it was drawn.
    const std::string away = View(Find("ScrollView/Grid/" + ToString(_selectedItemIdx))).LabelAt("LoginDate").Text();
    MsgBox::Ask(Format(Tables().String(kTextVoteAsk), owner ? owner->_userName : std::string(), away, needed),
                WhileAlive([] { SendRequest<WWWGuildVotePropose>([](auto& input) { input._type = 1; }); }));
}

void PopupGuildDetail::ChangePosition(GuildPosition position, Button& button) {
    const GetGuildMemberPramOutPutData* member = FindMember(_selectedItemIdx);
    // Choosing the rank that the member already has sends nothing.
    if (member && member->_position == ToInt(position)) return;
    SendRequest<WWWChangeGuildMemberPosition>(
        [&](auto& input) {
            input._guildMemberUserId = _selectedItemIdx;
            input._position = ToInt(position);
        },
        &button);
}

/// The buttons of a member row, or of one of its menus.
bool PopupGuildDetail::RowMessage(Button& button) {
    Node& node = button.GetNode();
    const auto ancestor = [&](int steps) -> Node* {
        Node* at = &node;
        for (int i = 0; i < steps && at; ++i) at = at->Parent();
        return at;
    };
    Node* row = nullptr;
    // A button on the row has the grid two steps up, one inside a menu three steps up; in both
    // cases the row is the step below the grid. No such grid means that the button belongs to no
    // row, and false is returned.
    for (const int steps : {2, 3}) {
        Node* grid = ancestor(steps);
        if (grid && grid->Name() == "Grid") {
            row = ancestor(steps - 1);
            break;
        }
    }
    if (!row) return false;
    // Every press in a row sets this first, since ProposeVote, ChangePosition and the requests
    // below take their member from it.
    _selectedItemIdx = TryParseInt(row->Name()).value_or(0);
    const std::string& name = button.Name();
    const std::string parent = node.Parent() ? node.Parent()->Name() : std::string();
    const bool isPermission = parent == "PermissionMenuList";
    if (name == "GoMap") {
        // Holds this guild's id, not a yes or no.
        GameData::Instance()._isWorldGuildDetailPopup = _guildId;
        // Disabled before sending, so that a second press cannot repeat the request.
        button.SetEnabled(false);
        SendRequest<WWWGetWorldUser>([&](auto& input) {
            input._otherUserId = _selectedItemIdx;
            input._step = 1;
            input._type = 1;
        });
        return true;
    }
    if (name == "Ban") {
        const GetGuildMemberPramOutPutData* member = FindMember(_selectedItemIdx);
        // Copied, because _selectedItemIdx can move to another row before the box is answered.
        const int userId = _selectedItemIdx;
        MsgBox::Ask(Format(Tables().String(60406), member ? member->_userName : std::string()), [userId] {
            SendRequest<WWWBanGuildMember>([&](auto& input) { input._guildMemberUserId = userId; });
        });
        return true;
    }
    if (isPermission && name == "member") return ChangePosition(ePosition::member, button), true;
    if (isPermission && name == "superMember") return ChangePosition(ePosition::superbMember, button), true;
    if (isPermission && name == "senior") return ChangePosition(ePosition::senior, button), true;
    if (isPermission && name == "sameOwner") return ChangePosition(ePosition::sameOwner, button), true;
    if (name == "VS") {
        GameData::Instance()._isWorldGuildDetailPopup = _guildId;
        Popups().Show<PopupPvpSearching>().InitPopup(PopupPvpReady::eMatchType::guild_friendShip,
                                                     PvpMatchingInput::eConsumeType::none, 0, _selectedItemIdx);
        return true;
    }
    if (name == "Vote") return ProposeVote(), true;
    if (name == "MenuBtn" || name == "Grade") {
        const std::string menu = name == "MenuBtn" ? "MenuList" : "PermissionMenuList";
        // Menus of this kind are closed in all rows first, so that at most one of them is open;
        // the other kind is left alone.
        for (Node* each : Find("ScrollView/Grid").Children()) View(*each).Show(menu, false);
        View(*row).Show(menu, true);
        return true;
    }
    if (name == "Friends") {
        FriendsManager::Instance().AskFriendship(_selectedItemIdx, &button, FriendsManager::RecommendDrop::askedUser);
        return true;
    }
    return true;
}

// Closing is also saving. If nothing changed the popup just closes, and the prompt text counts as
// no change to the introduction. Otherwise the whole copy is sent and the popup is not closed
// here. If only the join way changed and the input still shows the prompt, an empty introduction
// goes out with it.
void PopupGuildDetail::SaveOrClose(Button& button) {
    const std::string caption = Tables().String(kTextDescCaption);
    _guildInfoAfter._desc = _nameInput->Text();
    if (_guildInfoAfter._joinWay == _guildInfo._joinWay && _guildInfoAfter._nationId == _guildInfo._nationId &&
        (_guildInfoAfter._desc == _guildInfo._desc || _guildInfoAfter._desc == caption))
        return Close();
    _guildInfoAfter._desc = CutUtf16(_guildInfoAfter._desc, kDescLength);
    if (_guildInfoAfter._desc == caption) _guildInfoAfter._desc.clear();
    // The editable copy goes out, so that a refusal leaves the shown record as it was.
    WWWChangeGuild::Send(_guildInfoAfter, &button);
}

// Leaving is immediate if the cooling time is over or the join count is below its limit; otherwise
// a second box warns with the time left and OnLeaveTry takes the answer. With a cooling time of
// 86400 seconds and a join 3600 seconds ago, 82800 remain. A join date in the future counts as 0
// seconds elapsed.
void PopupGuildDetail::OnLeave(Node& box, Button& button) {
    if (button.Name() == "Yes") {
        const auto& info = *GameData::Instance()._userGameInfo;
        const std::int64_t elapsed = std::max<std::int64_t>(
            0, static_cast<std::int64_t>((Util::GetCurrentTime() - info._guildJoinCntDate).TotalSeconds()));
        const std::int64_t remaining =
            std::max<std::int64_t>(0, TableManager::GameConfigInt("GUILDLEAVE_COOLTIME") - elapsed);
        if (remaining < 1 || info._guildJoinCnt < TableManager::GameConfigInt("GUILDLEAVE_DAYLIMIT"))
            SendLeave(&button);
        else
            MsgBox::Instance().Show(
                MsgBox::MSGBOXTYPE::MsgBox_Two,
                GuildMembershipText::CoolTimeLeft(kTextLeaveCoolTime, info._guildJoinCntDate, Util::GetCurrentTime()),
                WhileAlive([this](Node& warning, Button& answer) { OnLeaveTry(warning, answer); }));
    }
    MsgBox::Instance().Close(box);
}

void PopupGuildDetail::OnLeaveTry(Node& box, Button& button) {
    if (button.Name() == "Yes") SendLeave(&button);
    MsgBox::Instance().Close(box);
}

void PopupGuildDetail::SendLeave(Button* button) {
    SendRequest<WWWLeaveGuildMember>([&](auto& input) { input._guildId = _guildInfo._guildId; }, button);
}

void PopupGuildDetail::Message(Button& button) {
    const std::string& name = button.Name();
    const Node* parent = button.GetNode().Parent();
    // Close2 is tested together with its parent, since it closes just the menu that holds it.
    if (name == "Close2" && parent && (parent->Name() == "MenuList" || parent->Name() == "PermissionMenuList"))
        return button.GetNode().Parent()->SetActive(false);
    if (name == "No" || name == "Close") return SaveOrClose(button);
    if (name == "JoinCheck1") return UpdateJoinWay(ToInt(PopupGuild::eJoinWay::always));
    if (name == "JoinCheck2") return UpdateJoinWay(ToInt(PopupGuild::eJoinWay::recognition));
    if (name == "NationFlag") return Popups().Show<PopupGuildNation>().InitPopup(_guildInfoAfter._nationId);
    if (name == "NewMember") return Popups().Show<PopupGuildNewMember>().InitPopup(_guildInfo._guildId);
    if (name == "Leave") {
        if (GameData::Instance()._guildId < 1) return static_cast<void>(MsgBox::Tell(std::string("guild not join")));
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two,
                                Format(Tables().String(kTextLeaveAsk), _guildInfo._guildName),
                                WhileAlive([this](Node& box, Button& answer) { OnLeave(box, answer); }));
        return;
    }
    if (name == "Join") {
        // The account's guild is tested again here, since it can have changed after the button was
        // shown.
        if (GameData::Instance()._guildId > 0) return GuildPopups::CloseAll(60230);
        if (_guildInfo._member < 1) return ToastTop(60321);
        SendRequest<WWWJoinGuild>([&](auto& input) { input._guildId = _guildInfo._guildId; }, &button);
        return;
    }
    RowMessage(button);
}
