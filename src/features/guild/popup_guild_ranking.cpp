/*
 * Shows the guild rankings by tab, and the vote on a guild's owner. Opening or switching a tab
 * ends in Request, which either draws the rows held in the shared cache or sends a request and
 * blocks the tab until UpdateList or ResetBlock lifts the block. Rows are named after their guild
 * ids, and a press reads that name back to offer a visit. The vote popup writes its text once from
 * the data it is given and sends the player's Yes or No.
 */
#include "features/guild/popup_guild_ranking.h"

#include "app/scene_director.h"
#include "design/core/heroes/domain/design_nation.h"
#include "design/feature/guild/design_guild_boss_event.h"
#include "design/lookup/guild_lookups.h"
#include "design/lookup/hero_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_hub_endpoints.h"
#include "foundation/texts.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/ranking_list.h"

REGISTER_POPUP(PopupGuildRanking);
REGISTER_POPUP(PopupGuildVote);

namespace {

constexpr int kTextRank = 60358;
constexpr int kTextVisitHall = 53734;

/// The rankings of both tabs, kept while the game runs and asked for again after each reset.
using GuildRankingCache = RankingList::Cache<GetGuildMedalRankingPramOutPutData, 2>;

GuildRankingCache& Cache() { return Service<GuildRankingCache>(); }

// The index is good for eNormal (0) and eEvent (1); max gives 2, one past the end of the two block
// flags, so a tab must have been chosen first.
int At(PopupGuildRanking::eTab tab) { return static_cast<int>(tab); }

constexpr std::string_view kRowLayout = "Prefab/Object/Prefab_GuildRankingItem";

// An unknown nation hides the flag, so that a reused row does not keep the flag of the guild it
// showed before.
void ShowFlag(View view, const std::string& path, int nationId) {
    const auto nation = TableManager::getNation(nationId);
    view.Show(path, nation != nullptr);
    if (nation) view.SetSprite(path, nation->_image);
}

/// A guild's place, name, flag, members and medals, in a row or in the player's own record.
void ShowEntry(View view, const GetGuildMedalRankingPramOutPutData& guild, const std::string& place) {
    view.SetText("Ranking", place);
    view.SetText("Name", guild._guildName);
    ShowFlag(view, "Nation", guild._nationId);
    view.SetText("MemberCount", Format("{0}", guild._member));
    view.SetText("Record", Format("{0:N0}", guild._medal));
}

}  // namespace

void PopupGuildRanking::ResetUpdate() { Cache().ResetAll(); }

void PopupGuildRanking::InitPopup(int guildId) {
    _guildId = guildId;
    Show("ReadyLabel", false);
    _bossEvent = GuildLookups::GetGuildBossEvent();
    Show("TabEventRank", _bossEvent != nullptr);
    UpdateTab(eTab::eNormal);
}

// _tab starts at max, which lets the first call through. After that a press on the open tab is
// ignored, and so is a switch while the open tab still waits for its answer: UpdateList files an
// answer under _tab, so leaving early would store one ranking as the other.
void PopupGuildRanking::UpdateTab(eTab tab) {
    if (_tab == eTab::max && tab == eTab::max) return;
    if (_tab != eTab::max && (tab == _tab || _isUpdateBlock[At(_tab)])) return;
    _tab = tab;
    const bool isNormal = _tab == eTab::eNormal;
    Show("Desc", isNormal);
    Show("SubTitle/Record", isNormal);
    Show("SubTitle/EventRecord", !isNormal);
    for (const auto& [name, each] : {std::pair{"TabGuildRank", eTab::eNormal}, {"TabEventRank", eTab::eEvent}}) {
        Show(std::string(name) + "/On", each == _tab);
        Show(std::string(name) + "/Off", each != _tab);
    }
    Request();
}

void PopupGuildRanking::Request() {
    const int tab = At(_tab);
    if (!Cache().TakeFetch(tab)) return UpdateList();
    _isUpdateBlock[tab] = true;
    if (_tab == eTab::eEvent) {
        SendRequest<WWWGetGuildEventRanking>([&](auto& input) {
            input._eventIdx = _bossEvent ? _bossEvent->_idx : 0;
            input._guildId = _guildId;
        });
        return;
    }
    SendRequest<WWWGetGuildMedalRanking>([&](auto& input) {
        input._weekofyear = Util::getyearmonth();
        input._guildId = _guildId;
    });
}

// The rows go into the cache first, because the redraw reads them from there; the block is lifted
// last.
void PopupGuildRanking::UpdateList(const List<GetGuildMedalRankingPramOutPutData>& ranking) {
    Cache().SetRows(ranking, At(_tab));
    UpdateList();
    _isUpdateBlock[At(_tab)] = false;
}

void PopupGuildRanking::UpdateList() {
    const List<GetGuildMedalRankingPramOutPutData>& held = Cache().Rows(At(_tab));
    const int ownGuild = GameData::Instance()._guildId;
    // ListRows fills _listed for the list below and hands back the player's own entry, or null
    // when the ranking does not hold it; ShowMyRecord handles both.
    const auto* mine =
        RankingList::ListRows(held, [ownGuild](const auto& guild) { return guild._guildId == ownGuild; }, _listed);
    ShowMyRecord(mine);
    Show("ReadyLabel", held.empty());
    // Only the rows in view are built; they are filled again as they scroll. A row is named after its guild, which
    // a press reads back; a spare row keeps no guild's name, so that no lookup by guild finds it.
    RankingList::ShowRows(
        Find<ScrollView>("ScrollView"), *FindAsset<Layout>(kRowLayout), _listed.Count(),
        [this](Node& row, int index) { ShowRow(row, index); },
        [this](int index) {
            return _listed.HasIndex(index) ? ToString(_listed[index]._guildId) : Format("Spare{0}", index);
        });
}

void PopupGuildRanking::ShowRow(Node& row, int index) {
    const GetGuildMedalRankingPramOutPutData& guild = _listed[index];
    ShowEntry(View(row.Find("On/Info")), guild, Format(Tables().String(kTextRank), guild._rank));
    // The handler takes the guild from the row's name at the time of the press, not from this
    // index, because rows are reused for other guilds while scrolling.
    row.Get<Button>().onClick.Set(this, [this](Button& button) { Select(button); });
}

void PopupGuildRanking::ShowMyRecord(const GetGuildMedalRankingPramOutPutData* mine) {
    View record(Find("MyRecord"));
    if (mine) return ShowEntry(record, *mine, Format(Tables().String(Texts::kRankingPlace), mine->_rank));
    RankingList::ShowNoRecord(record, {"Ranking", "Name", "MemberCount", "Record"});
    record.Show("Nation", false);
}

// Lifts the block after a failed request, so that the tabs can be used again. Before a tab is
// chosen there is no flag to clear, and index 2 would lie outside the array.
void PopupGuildRanking::ResetBlock() {
    if (_tab != eTab::max) _isUpdateBlock[At(_tab)] = false;
    ToastTop(Texts::kRankingFailed);
}

void PopupGuildRanking::Select(Button& button) {
    _selectGuild = TryParseInt(button.GetNode().Name()).value_or(0);
    const std::string name = View(button.GetNode()).LabelAt("On/Info/Name").Text();
    // The answer may come after this popup has gone, hence WhileAlive around a callback that uses
    // its members. The guild is set on the agit before the scene changes.
    MsgBox::Ask(Format(Tables().String(kTextVisitHall), name), WhileAlive([this] {
                    GameData::Instance()._agit->_curGuildID = _selectGuild;
                    SceneDirector::ChangeScene("GuildAgit", SceneDirector::LoadingType::Normal);
                }));
}

void PopupGuildRanking::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    const Node* parent = button.GetNode().Parent();
    if (parent && parent->Name() == "TabGuildRank") return UpdateTab(eTab::eNormal);
    if (parent && parent->Name() == "TabEventRank") return UpdateTab(eTab::eEvent);
}

// Fractions are cut off: 150 minutes give 2 hours, and 59.5 minutes give 59 minutes. With less
// than 60 seconds left, or a negative time after the end, it gives 1 minute.
std::string PopupGuildVote::RemainingText(TimeSpan remaining) {
    if (remaining.TotalMinutes() >= 60)
        return Format(Tables().String(Texts::kHoursShortAlt), int(remaining.TotalHours()));
    return Format(Tables().String(Texts::kMinutesShortAlt),
                  remaining.TotalSeconds() >= 60 ? int(remaining.TotalMinutes()) : 1);
}

void PopupGuildVote::InitPopup(const GetGuildVotePramOutPutData& voteData, bool isVote) {
    _voteData = voteData;
    _isVote = isVote;
    Show("Background/BeforeButton", !isVote);
    Show("Background/AfterButton", isVote);
    // The end is not part of the data: it is the proposal's time plus the configured number of
    // seconds. The remaining time is worked out once here and does not count down while the popup
    // is open.
    const DateTime end = voteData._proposerTime.AddSeconds(TableManager::GameConfigInt("GUILD_VOTETIME"));
    const std::string remaining = RemainingText(end - Util::GetCurrentTime());
    SetText("Msg", Format(Tables().String(60557), voteData._ownerUserName, voteData._proposerUserName) + "\n" +
                       Tables().String(60558) + " " + remaining + " " +
                       Format(Tables().String(60559), voteData._voteCount, voteData._memberCount) + "\n" +
                       Format(Tables().String(60560), voteData._agreeCount, voteData._agreeLimit));
}

void PopupGuildVote::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "OK" || name == "Close") return Close();
    if (name != "Yes" && name != "No") return;
    SendRequest<WWWGuildVote>(
        [&](auto& input) {
            input._type = 1;
            input._isAgree = name == "Yes";
        },
        &button);
}
