/*
 * Shows one of three rankings at a time, backed by a cache that outlives the popup. Choosing a tab
 * leads to Request, which either draws the kept rows at once or sends a request and blocks further
 * tab changes. The answer enters through TakeRows, which stores the rows, lifts the block and
 * redraws. Rows are filed under the tab that is current when they arrive, so the block is what
 * keeps rows and tab matched.
 */
#include "features/town/popup_income_ranking.h"

#include "features/arena/popup_pvp_reward.h"
#include "features/town/town_report_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/ranking_list.h"

REGISTER_POPUP(PopupIncomeRanking);

namespace {

constexpr int kWeekTabs = 3;
// In the order of eWeek, because an index is cast to the enum and back: "TabLastWeek" is 1, which
// is eWeek::prev.
constexpr const char* kWeekTabNames[kWeekTabs] = {"TabThisWeek", "TabLastWeek", "TabTurnIncomeThisWeek"};

/// The rows of each tab, kept as long as the game runs.
using IncomeRankingCache = RankingList::Cache<GetIncomeRankingPramOutPutData, kWeekTabs>;

IncomeRankingCache& Cache() { return Service<IncomeRankingCache>(); }

int At(PopupIncomeRanking::eWeek tab) { return static_cast<int>(tab); }

/// A town counts by the income of the tab, in whole gold with its thousands marked.
void ShowIncomeEntry(View info, const GetIncomeRankingPramOutPutData& entry, std::string_view incomeLabel) {
    RankingList::ShowLord(info, entry._rank, entry._titleId, entry._userName, entry._guildName, incomeLabel,
                          Format("{0:N0}", entry._profit));
}

}  // namespace

void PopupIncomeRanking::ResetUpdate() { Cache().ResetAll(); }

// Leaves prev alone, so last week's rows are not fetched again.
void PopupIncomeRanking::ResetUpdateCur() {
    Cache().Reset(At(eWeek::cur));
    Cache().Reset(At(eWeek::cur_turn));
}

void PopupIncomeRanking::InitPopup() {
    _scrollView = Find<ScrollView>("ScrollView");
    UpdateTab(eWeek::cur);
}

void PopupIncomeRanking::UpdateTab(eWeek tab) {
    // _tab starts as max, so the first call from InitPopup gets past the second test. Choosing the
    // open tab again does nothing.
    if (_isUpdateBlock || tab == _tab) return;
    _tab = tab;
    for (int i = 0; i < kWeekTabs; ++i) {
        Show(Format("{0}/On", kWeekTabNames[i]), i == At(tab));
        Show(Format("{0}/Off", kWeekTabNames[i]), i != At(tab));
    }
    Request();
}

void PopupIncomeRanking::Request() {
    // True means the rows still have to be asked for; otherwise the kept ones are drawn without a
    // request.
    if (!Cache().TakeFetch(At(_tab))) return UpdateList();
    _isUpdateBlock = true;
    switch (_tab) {
    case eWeek::cur:
        return SendRequest<WWWGetIncomeRanking>([](auto& input) { input._weekofyear = Util::getweekofyear(); });
    case eWeek::prev:
        return SendRequest<WWWGetIncomeRanking>([](auto& input) { input._weekofyear = Util::getprevweekofyear(); });
    case eWeek::cur_turn:
        return SendRequest<WWWGetIncomeEachTurnRanking>([](auto& input) { input._weekofyear = Util::getweekofyear(); });
    case eWeek::max: return;
    }
}

void PopupIncomeRanking::TakeRows(const Rows& rows) {
    // max is 3, one past the last index of the cache, so it must not reach At().
    if (_tab == eWeek::max) return;
    Cache().SetRows(rows, At(_tab));
    _isUpdateBlock = false;
    UpdateList();
}

void PopupIncomeRanking::UpdateList() {
    if (_tab == eWeek::max) return;
    const int me = GameData::Instance()._userId;
    // Fills _listed for the rows below and yields the player's own entry, or null if there is
    // none.
    const auto* mine =
        RankingList::ListRows(Cache().Rows(At(_tab)), [me](const auto& entry) { return entry._userId == me; }, _listed);
    View record(Find("MyRecord"));
    if (mine) {
        ShowIncomeEntry(record, *mine, "Record");
    } else {
        // Every label reads "-", the title too.
        RankingList::ShowNoRecord(record, {"Ranking", "TitleName", "Name", "Guild", "Record"});
    }
    const auto prefab = FindAsset<Layout>("Prefab/Object/Prefab_IncomeRankingSet");
    RankingList::ShowRows(*_scrollView, *prefab, _listed.Count(), [this](Node& row, int index) {
        ShowIncomeEntry(View(row.Find("On/Info")), _listed[index], "Income");
    });
}

void PopupIncomeRanking::ResetBlock() {
    _isUpdateBlock = false;
    ToastTop(Texts::kRankingFailed);
}

void PopupIncomeRanking::OnDestroy() {
    // Closed before its answer came: the answer has nowhere to go, so the tab is fetched again next time.
    if (_isUpdateBlock && _tab != eWeek::max) Cache().Reset(At(_tab));
}

void PopupIncomeRanking::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") return Close();
    const Node* parent = button.GetNode().Parent();
    const std::string parentName = parent ? parent->Name() : "";
    for (int i = 0; i < kWeekTabs; ++i) {
        // The click may come from the tab itself or from a child such as its "On" or "Off" node,
        // hence the look at the parent's name.
        if (parentName == kWeekTabNames[i] || button.Name() == kWeekTabNames[i])
            return UpdateTab(static_cast<eWeek>(i));
    }
    if (button.Name() == "Search") return Popups().Show(PopupType::Input);
    if (button.Name() == "RewardConfirm")
        Popups().Show<PopupPvpReward>().InitPopup(RankingRewardType::incomeRankReward);
}
