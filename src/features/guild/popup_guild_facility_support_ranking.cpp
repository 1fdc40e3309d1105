/*
 * Shows a ranking of guild hall support points for this week or last week, drawn from rows held in
 * a cache that outlives the popup. Choosing a tab asks the cache whether that week must be
 * fetched: if not, the held rows are drawn at once, otherwise a request goes out and tab changes
 * are blocked. The block ends when UpdateList receives the rows or ResetBlock reports a failure.
 */
#include "features/guild/popup_guild_facility_support_ranking.h"

#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "features/guild/guild_hall_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/ranking_list.h"

REGISTER_POPUP(PopupGuildFacilitySupportRanking);

namespace {

constexpr int kTextContribution = 107088;

using HelperRows = List<GetAgitFacilityBuildSupportRankingPramOutPutData>;

/// Both weeks' rows, kept while the game runs and asked for again after each reset.
using SupportRankingCache = RankingList::Cache<GetAgitFacilityBuildSupportRankingPramOutPutData, 2>;

SupportRankingCache& SupportCache() { return Service<SupportRankingCache>(); }

int TabAt(PopupGuildFacilitySupportRanking::Tab tab) { return static_cast<int>(tab); }

constexpr std::pair<const char*, PopupGuildFacilitySupportRanking::Tab> kHelperTabs[] = {
    {"TabRanking", PopupGuildFacilitySupportRanking::Tab::TabRanking},
    {"TabLastWeekRanking", PopupGuildFacilitySupportRanking::Tab::TabLastWeekRanking},
};

}  // namespace

void PopupGuildFacilitySupportRanking::ResetUpdate() { SupportCache().ResetAll(); }

void PopupGuildFacilitySupportRanking::ResetUpdateCur() { SupportCache().Reset(TabAt(Tab::TabRanking)); }

void PopupGuildFacilitySupportRanking::InitPopup() {
    _prefab = Find("SupportRankingPrefab");
    _prefab->SetActive(false);
    // _curTab starts as Max, so this first call passes the same-tab check and triggers the first
    // request.
    ChangeTab(Tab::TabRanking);
}

void PopupGuildFacilitySupportRanking::ChangeTab(Tab tab) {
    // UpdateList files the incoming rows under _curTab. If the tab could change while a request is
    // out, last week's rows would be stored as this week's.
    if (_isUpdateBlock || tab == _curTab) return;
    _curTab = tab;
    for (const auto& [name, each] : kHelperTabs) {
        Show(std::string(name) + "/On", each == _curTab);
        Show(std::string(name) + "/Off", each != _curTab);
    }
    Request();
}

void PopupGuildFacilitySupportRanking::Request() {
    if (!SupportCache().TakeFetch(TabAt(_curTab))) return UpdateList();
    _isUpdateBlock = true;
    // The cache slot is the tab, not this week number, so held rows do not move by themselves when
    // a new week starts; a reset has to do that.
    const int week = _curTab == Tab::TabLastWeekRanking ? Util::getprevweekofyear() : Util::getweekofyear();
    SendRequest<WWWGetAgitFacilityBuildSupportRanking>([&](auto& input) { input._weekofyear = week; });
}

void PopupGuildFacilitySupportRanking::UpdateList(const HelperRows& ranking) {
    SupportCache().SetRows(ranking, TabAt(_curTab));
    UpdateList();
    _isUpdateBlock = false;
}

void PopupGuildFacilitySupportRanking::UpdateList() {
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    const HelperRows& held = SupportCache().Rows(TabAt(_curTab));
    for (const GetAgitFacilityBuildSupportRankingPramOutPutData& entry : held) {
        Node& row = Instantiate(*_prefab, &grid);
        row.SetName(ToString(entry._userId));
        // The template was switched off in InitPopup, so the copy is switched on here.
        row.SetActive(true);
        const View view(row);
        view.SetText("Ranking", Format(Tables().String(Texts::kHelperPlace), entry._rank));
        const auto title = Tables().GetTitle(entry._titleId);
        // A title id without a design row, such as for a player with no title, shows a dash.
        view.SetText("TitleName", title ? Tables().String(title->_name) : std::string("-"));
        view.SetText("Name", entry._userName);
        view.SetText("Contribution", Format(Tables().String(kTextContribution), entry._point));
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupGuildFacilitySupportRanking::ResetBlock() {
    _isUpdateBlock = false;
    ToastTop(Texts::kRankingFailed);
}

void PopupGuildFacilitySupportRanking::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    const Node* parent = button.GetNode().Parent();
    // The unselected tab shows its Off node, so a press there means switching; the parent's name
    // tells which tab.
    if (button.Name() != "Off" || !parent) return;
    for (const auto& [name, tab] : kHelperTabs) {
        if (parent->Name() == name) return ChangeTab(tab);
    }
}
