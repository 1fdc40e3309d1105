#include "features/guild/popup_guild_ranking.h"

#include "app/scene_director.h"
#include "design/core/heroes/domain/design_nation.h"
#include "design/feature/guild/design_guild_boss_event.h"
#include "design/lookup/guild_lookups.h"
#include "design/lookup/hero_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_hub_endpoints.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuildRanking);
REGISTER_POPUP(PopupGuildVote);

namespace {

constexpr int kTextRankingFailed = 63510;
constexpr int kTextMyRank = 63509;
constexpr int kTextRank = 60358;
constexpr int kTextVisitHall = 53734;

/// The rankings of both tabs, kept while the game runs and asked for again after each reset.
struct GuildRankingCache {
    std::array<bool, 2> _isUpdate{};
    std::array<Shared<List<GetGuildMedalRankingPramOutPutData>>, 2> _ranking;
};

GuildRankingCache& Cache() { return Service<GuildRankingCache>(); }

int At(PopupGuildRanking::eTab tab) { return static_cast<int>(tab); }

void ShowFlag(View view, const std::string& path, int nationId) {
    const auto nation = TableManager::getNation(nationId);
    view.Show(path, nation != nullptr);
    if (nation) view.SetSprite(path, nation->_image);
}

}  // namespace

void PopupGuildRanking::ResetUpdate() { Cache()._isUpdate.fill(false); }

void PopupGuildRanking::InitPopup(int guildId) {
    _guildId = guildId;
    Show("ReadyLabel", false);
    _bossEvent = GuildLookups::GetGuildBossEvent();
    Show("TabEventRank", _bossEvent != nullptr);
    UpdateTab(eTab::eNormal);
}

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
    GuildRankingCache& cache = Cache();
    const int tab = At(_tab);
    if (cache._isUpdate[tab]) return UpdateList();
    cache._isUpdate[tab] = true;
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

void PopupGuildRanking::UpdateList(const List<GetGuildMedalRankingPramOutPutData>& ranking) {
    auto& held = Cache()._ranking[At(_tab)];
    if (!held) held = MakeShared<List<GetGuildMedalRankingPramOutPutData>>();
    *held = ranking;
    UpdateList();
    _isUpdateBlock[At(_tab)] = false;
}

void PopupGuildRanking::UpdateList() {
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    const auto& held = Cache()._ranking[At(_tab)];
    static const List<GetGuildMedalRankingPramOutPutData> kNone;
    const List<GetGuildMedalRankingPramOutPutData>& ranking = held ? *held : kNone;
    const int ownGuild = GameData::Instance()._guildId;
    const auto row = FindAsset<Layout>("Prefab/Object/Prefab_GuildRankingItem");
    View mine(Find("MyRecord"));
    bool isFound = false;
    for (const GetGuildMedalRankingPramOutPutData& guild : ranking) {
        if (guild._guildId == ownGuild) {
            mine.SetText("Ranking", Format(Tables().String(kTextMyRank), guild._rank));
            mine.SetText("Name", guild._guildName);
            ShowFlag(mine, "Nation", guild._nationId);
            mine.SetText("MemberCount", Format("{0}", guild._member));
            mine.SetText("Record", Format("{0:N0}", guild._medal));
            isFound = true;
            if (guild._rank > kListedRanks) continue;
        }
        Node& rowNode = row->Instantiate(&grid);
        rowNode.SetName(ToString(guild._guildId));
        View view(rowNode);
        view.Show("On", true);
        view.Show("Off", false);
        view.SetText("On/Info/Ranking", Format(Tables().String(kTextRank), guild._rank));
        view.SetText("On/Info/Name", guild._guildName);
        ShowFlag(view, "On/Info/Nation", guild._nationId);
        view.SetText("On/Info/MemberCount", Format("{0}", guild._member));
        view.SetText("On/Info/Record", Format("{0:N0}", guild._medal));
        rowNode.Get<Button>().onClick.Set(this, [this](Button& button) { Select(button); });
    }
    Show("ReadyLabel", ranking.empty());
    if (!isFound) {
        for (const char* path : {"Ranking", "Name", "MemberCount", "Record"}) mine.SetText(path, "-");
        mine.Show("Nation", false);
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupGuildRanking::ResetBlock() {
    if (_tab != eTab::max) _isUpdateBlock[At(_tab)] = false;
    ToastTop(kTextRankingFailed);
}

void PopupGuildRanking::Select(Button& button) {
    _selectGuild = TryParseInt(button.GetNode().Name()).value_or(0);
    const std::string name = View(button.GetNode()).LabelAt("On/Info/Name").Text();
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

std::string PopupGuildVote::RemainingText(TimeSpan remaining) {
    constexpr int kTextHours = 62007, kTextMinutes = 62008;
    if (remaining.TotalMinutes() >= 60) return Format(Tables().String(kTextHours), int(remaining.TotalHours()));
    return Format(Tables().String(kTextMinutes), remaining.TotalSeconds() >= 60 ? int(remaining.TotalMinutes()) : 1);
}

void PopupGuildVote::InitPopup(const GetGuildVotePramOutPutData& voteData, bool isVote) {
    _voteData = voteData;
    _isVote = isVote;
    Show("Background/BeforeButton", !isVote);
    Show("Background/AfterButton", isVote);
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
