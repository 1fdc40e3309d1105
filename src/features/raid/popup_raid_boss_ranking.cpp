/*
 * Draws the raid ranking tabs, the rank reward list and a small popup that only closes. UpdateTab
 * switches the visible group, then either sends a request through SendIfStale or fills the rows
 * from RaidManager with UpdateData. The answer comes back as another UpdateTab call from the
 * endpoint, which normally finds the tab's time fresh and so draws. The times live in a service
 * outside the popup, so opening it again within a minute draws the held rows without a request.
 */
#include "features/raid/popup_raid_boss_ranking.h"

#include "design/feature/guild/design_raid_reward.h"
#include "design/table_manager.h"
#include "features/raid/raid_endpoints.h"
#include "features/raid/raid_manager.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupRaidBossRanking);
REGISTER_POPUP(PopupRaidBossReward);
REGISTER_POPUP(PopupRaidBossBattle);

namespace {

using Tab = PopupRaidBossRanking::eTab;

constexpr int kTextRefreshed = 60713;
constexpr int kTextShowBattlePoints = 60677;
constexpr int kTextShowConstructPoints = 60676;
/// A guild below these places stands only in its own row.
constexpr int kListedRanks = 100;
// The limit itself still counts as fresh: at 60 seconds the held rows are drawn, at 61 a request
// goes out.
constexpr double kStaleSeconds = 60;
const Color kOwnName(255 / 255.0f, 205 / 255.0f, 0);

struct TabParts {
    const char* button;
    const char* group;
};
// Indexed by the value of eTab, so the rows must keep the order of the enum. The last two tabs
// share one button but have a group each.
constexpr TabParts kTabs[] = {{"TabRanking", "Ranking_Group"},
                              {"TabBeforeRanking", "Prev_Ranking_Group"},
                              {"TabConsociateRanking", "Consociate_Battle_Group"},
                              {"TabConsociateRanking", "Consociate_Construct_Group"}};

/// When each tab was last asked for; it dies with the engine, so that a new login asks afresh.
struct RaidRankTimes {
    // A default time lies far enough back that the first look at a tab counts as stale.
    std::array<DateTime, ToInt(Tab::size)> asked{};
};

bool IsMemberTab(Tab tab) {
    return tab == Tab::currentGuildBattlePointRank || tab == Tab::currentGuildConstructPointRank;
}

}  // namespace

void PopupRaidBossRanking::ClearGetRankTime() { Service<RaidRankTimes>().asked.fill(DateTime()); }

// Hands out a reference into the shared array, so a write through it counts for later callers too.
// The tab must be a real one: eTab::size would index past the end.
DateTime& PopupRaidBossRanking::GetRankTime(eTab tab) { return Service<RaidRankTimes>().asked[ToInt(tab)]; }

void PopupRaidBossRanking::InitPopup(int raidScheduleIdx) {
    _raidScheduleIdx = raidScheduleIdx;
    // The prototype stays hidden; UpdateData clones it and switches each copy on.
    Find("RankingPrefab").SetActive(false);
    // The raid must already be held by RaidManager, otherwise the popup closes before any tab is
    // drawn.
    if (!RaidManager::Instance().GetRaidSchedule(_raidScheduleIdx)) return Close();
    UpdateTab(Tab::currentScheduleRank);
}

void PopupRaidBossRanking::UpdateTab(eTab tab) {
    _curTab = tab;
    for (const TabParts& parts : kTabs) {
        // Compared by button name, not by index, because two rows name the same button. With an
        // index test the battle points tab would light the button at row 2 and put it out again at
        // row 3.
        const bool isOn = std::string_view(parts.button) == kTabs[ToInt(tab)].button;
        Show(std::string(parts.button) + "/On", isOn);
        Show(std::string(parts.button) + "/Off", !isOn);
    }
    // Groups are not shared, so here the index decides and exactly one of them is shown.
    for (int i = 0; i < ToInt(Tab::size); ++i) Show(kTabs[i].group, i == ToInt(tab));
    Show("Change", IsMemberTab(tab));
    if (IsMemberTab(tab)) {
        const bool isBattle = tab == Tab::currentGuildBattlePointRank;
        Find<Sprite>("Change").SetSprite(isBattle ? "character_6_frame" : "character_3_frame");
        SetText("Change/Label", Tables().String(isBattle ? kTextShowBattlePoints : kTextShowConstructPoints));
    }
    if (!RaidManager::Instance().GetRaidSchedule(_raidScheduleIdx)) return Close();
    // False means that nothing was sent and the held rows are drawn now. True leaves the drawing
    // to the endpoint's success handler, and the group keeps its old rows until then.
    if (!SendIfStale(tab)) UpdateData(tab);
}

bool PopupRaidBossRanking::SendIfStale(eTab tab) {
    DateTime& asked = GetRankTime(tab);
    const DateTime now = Util::GetCurrentTime();
    if ((now - asked).TotalSeconds() <= kStaleSeconds) return false;
    // Noted when asking, not when the answer arrives. The UpdateTab call made by the answer thus
    // finds a fresh time and does not ask again, and a failed request is not repeated for a minute
    // either.
    asked = now;
    const int guildId = GameData::Instance()._guildId;
    if (tab == Tab::prevScheduleRank) {
        const auto previous = RaidManager::Instance().GetPrevRaidSchedule();
        // With no raid before this one nothing is sent, and false lets UpdateData draw an empty
        // list.
        if (!previous) return false;
        SendRequest<WWWGetRaidBossRanking>([&](auto& input) {
            input._raidScheduleIdx = previous->_idx;
            input._guildId = guildId;
            // The endpoint reads this flag back from its input to choose which of the two guild
            // tabs to show.
            input._isPrevSchedule = true;
        });
        return true;
    }
    if (tab == Tab::currentScheduleRank) {
        SendRequest<WWWGetRaidBossRanking>([&](auto& input) {
            input._raidScheduleIdx = _raidScheduleIdx;
            input._guildId = guildId;
        });
        return true;
    }
    SendRequest<WWWGetRaidBossGuildRanking>([&](auto& input) {
        // The rank type returns with the answer in the same way and leads back to the battle or
        // the construct tab.
        input._rankType = tab == Tab::currentGuildBattlePointRank ? RaidManager::RankType::battlePoint
                                                                  : RaidManager::RankType::constructPoint;
        input._raidScheduleIdx = _raidScheduleIdx;
        input._guildId = guildId;
    });
    return true;
}

void PopupRaidBossRanking::UpdateData(eTab tab) {
    const RaidManager& raids = RaidManager::Instance();
    const auto schedule = raids.GetRaidSchedule(_raidScheduleIdx);
    if (!schedule) return Close();
    // This is the time of the last request for the tab, as kept by SendIfStale.
    SetText("RefreshTimeLabel", Format(Tables().String(kTextRefreshed), GetRankTime(tab).ToString("yyyy-MM-dd HH:mm")));
    Node& group = Find(kTabs[ToInt(tab)].group);
    Node& grid = group.Find("ScrollView/Grid");
    // Rows are rebuilt from nothing at each draw; without this a second draw would add its rows to
    // the first.
    grid.DestroyChildren();
    const Node& prototype = Find("RankingPrefab");
    const GameData& account = GameData::Instance();
    // Returns the view of the new row so that the member tabs can colour its name afterwards.
    const auto addRow = [&](int rank, const std::string& name, std::int64_t points) -> View {
        Node& row = prototype.Clone(&grid);
        row.SetActive(true);
        row.SetName(ToString(rank));
        View view(row);
        view.SetText("Ranking", Format(Tables().String(Texts::kBossRankPlace), rank));
        view.SetText("TitleName", name);
        view.SetText("Contribution", Format(Tables().String(Texts::kPoints), points));
        return view;
    };
    // The own row is optional in a group. It is filled with dashes first, which remain when the
    // guild has no rank of its own.
    Node* own = group.TryFind("MyRankingPrefab");
    if (own) {
        View view(*own);
        view.SetText("Ranking", "-");
        view.SetText("TitleName", account._guildName);
        view.SetText("Contribution", "-");
    }
    if (IsMemberTab(tab)) {
        const int type = tab == Tab::currentGuildConstructPointRank ? 1 : 0;
        for (const GetRaidBossGuildRankingParamOutputData& member : schedule->GetRaidGuildPointRank(type)) {
            const View view = addRow(member._rank, member._userName, member._point);
            // White is set outright for the other members, so the colour of the prototype does not
            // matter.
            view.LabelAt("TitleName").SetColor(member._userId == account._userId ? kOwnName : Color::White());
        }
    } else {
        // The tab before reads another raid than the one the popup was opened with. If there is
        // none, the list is empty and the own row keeps its dashes.
        const auto shown = tab == Tab::prevScheduleRank ? raids.GetPrevRaidSchedule() : schedule;
        const auto rows = shown ? shown->GetRaidRank() : List<Shared<GetRaidBossRankingParamOutputData>>{};
        const auto mine = shown ? shown->GetRaidMyRank() : nullptr;
        if (own && mine) {
            View view(*own);
            view.SetText("Ranking", Format(Tables().String(Texts::kBossRankPlace), mine->_rank));
            view.SetText("TitleName", mine->_guildName);
            view.SetText("Contribution", Format(Tables().String(Texts::kPoints), mine->_battlePoint));
        }
        for (const auto& row : rows) {
            // Applies to the player's own guild alone: at place 150 it is left out of the list, at
            // place 40 it stands both there and in its own row.
            if (own && mine && row->_guildId == mine->_guildId && row->_rank > kListedRanks) continue;
            addRow(row->_rank, row->_guildName, row->_battlePoint);
        }
    }
    // Laid out once, after the last row has been added.
    grid.Get<Grid>().Reposition();
}

void PopupRaidBossRanking::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "OK" || name == "Close") return PopupClose();
    const Node* parent = button.GetNode().Parent();
    // Each tab's Off node is the button to press, so the parent's name tells which tab is meant.
    if (name == "Off" && parent) {
        if (parent->Name() == "TabRanking") return UpdateTab(Tab::currentScheduleRank);
        if (parent->Name() == "TabBeforeRanking") return UpdateTab(Tab::prevScheduleRank);
        // The shared member button opens on construct points; the Change button then switches
        // between the two kinds.
        if (parent->Name() == "TabConsociateRanking") return UpdateTab(Tab::currentGuildConstructPointRank);
    }
    if (name == "Change")
        return UpdateTab(_curTab == Tab::currentGuildConstructPointRank ? Tab::currentGuildBattlePointRank
                                                                        : Tab::currentGuildConstructPointRank);
}

void PopupRaidBossReward::UpdateTab(eTab tab) {
    const bool isFled = tab == eTab::fled;
    const std::string rootName = isFled ? "RewardRoot" : "KilledRewardRoot";
    Show("RewardRoot", isFled);
    Show("KilledRewardRoot", !isFled);
    for (const auto& [button, isOn] : {std::pair{"TabNow", isFled}, {"TabGuide", !isFled}}) {
        Show(std::string(button) + "/On", isOn);
        Show(std::string(button) + "/Off", !isOn);
    }
    // Each tab has its own root and grid, so the rows of one stay in place while the other is
    // shown.
    Node& root = Find(rootName);
    Node& grid = root.Find("ScrollView/BattleRewardItem/Grid");
    Node& prototype = root.Find("ScrollView/BattleRewardItem/BattleReward");
    prototype.SetActive(false);
    // Each tab is built once an opening: the prototype is the grid's only child until then.
    if (grid.ChildCount() > 0) return;
    // The enum starts at 1, so the table is asked with 1 for a boss that fled and 2 for one that
    // was killed.
    for (const auto& row : Tables().GetDesignRaidRewardList(ToInt(tab))) {
        Node& line = prototype.Clone(&grid);
        line.SetActive(true);
        View(line).SetText("Label", row->GetRankLabel());
        Grid& cards = line.Find<Grid>("ScrollView/Grid");
        // The shorter list sets the count: three types with two values give two cards, and neither
        // list is read past its end.
        const int count = std::min(row->_rewardTypeList.Count(), row->_rewardValueList.Count());
        for (int i = 0; i < count; ++i) {
            // A drag across the row's own strip that it does not take goes on to the whole list.
            AddCard<ItemCard>(cards.GetNode())
                .setCard(DisplayItem(row->_rewardTypeList[i], row->_rewardValueList[i]), CardType::Item_Normal);
        }
        // The cards within a row are laid out here, the rows themselves after the loop.
        cards.Reposition();
    }
    grid.Get<Grid>().Reposition();
}

void PopupRaidBossReward::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "OK" || name == "Close") return Close();
    const Node* parent = button.GetNode().Parent();
    if (name == "Off" && parent && parent->Name() == "TabNow") return UpdateTab(eTab::fled);
    if (name == "Off" && parent && parent->Name() == "TabGuide") return UpdateTab(eTab::killed);
}

void PopupRaidBossBattle::Message(Button& button) {
    if (button.Name() == "OK" || button.Name() == "Close") Close();
}
