#include "features/town/popup_income_ranking.h"

#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "features/arena/popup_pvp_reward.h"
#include "features/town/town_report_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP(PopupIncomeRanking);

namespace {

constexpr int kWeekTabs = 3;
constexpr const char* kWeekTabNames[kWeekTabs] = {"TabThisWeek", "TabLastWeek", "TabTurnIncomeThisWeek"};

/// The rows of each tab, kept as long as the game runs.
struct IncomeRankingCache {
    std::array<bool, kWeekTabs> _isUpdate{};
    std::array<PopupIncomeRanking::Rows, kWeekTabs> _ranking;
};

IncomeRankingCache& Cache() { return Service<IncomeRankingCache>(); }

int At(PopupIncomeRanking::eWeek tab) { return static_cast<int>(tab); }

std::string IncomeTitleOf(int titleId) {
    const auto title = titleId != 0 ? Tables().GetTitle(titleId) : nullptr;
    return title ? Tables().String(title->_name) : std::string("-");
}

void ShowIncomeEntry(View info, const GetIncomeRankingPramOutPutData& entry, std::string_view incomeLabel) {
    info.SetText("Ranking", Format(Tables().String(Texts::kRankingPlace), entry._rank));
    info.SetText("TitleName", IncomeTitleOf(entry._titleId));
    // Other players' names are theirs to choose: never read as markup.
    info.SetText("Name", entry._userName).SetMarkup(false);
    info.SetText("Guild", entry._guildName).SetMarkup(false);
    info.SetText(incomeLabel, Format("{0:N0}", entry._profit));
}

}  // namespace

void PopupIncomeRanking::ResetUpdate() { Cache()._isUpdate.fill(false); }

void PopupIncomeRanking::ResetUpdateCur() {
    Cache()._isUpdate[At(eWeek::cur)] = false;
    Cache()._isUpdate[At(eWeek::cur_turn)] = false;
}

void PopupIncomeRanking::InitPopup() {
    _scrollView = Find<ScrollView>("ScrollView");
    UpdateTab(eWeek::cur);
}

void PopupIncomeRanking::UpdateTab(eWeek tab) {
    if (_isUpdateBlock || tab == _tab) return;
    _tab = tab;
    for (int i = 0; i < kWeekTabs; ++i) {
        Show(Format("{0}/On", kWeekTabNames[i]), i == At(tab));
        Show(Format("{0}/Off", kWeekTabNames[i]), i != At(tab));
    }
    Request();
}

void PopupIncomeRanking::Request() {
    IncomeRankingCache& cache = Cache();
    if (cache._isUpdate[At(_tab)]) return UpdateList();
    cache._isUpdate[At(_tab)] = true;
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
    if (_tab == eWeek::max) return;
    Cache()._ranking[At(_tab)] = rows;
    _isUpdateBlock = false;
    UpdateList();
}

void PopupIncomeRanking::UpdateList() {
    if (_tab == eWeek::max) return;
    const int me = GameData::Instance()._userId;
    const GetIncomeRankingPramOutPutData* mine = nullptr;
    _listed.clear();
    for (const auto& entry : Cache()._ranking[At(_tab)]) {
        if (entry._userId == me) {
            mine = &entry;
            if (entry._rank > kListedRanks) continue;
        }
        _listed.Add(entry);
    }
    View record(Find("MyRecord"));
    if (mine) {
        ShowIncomeEntry(record, *mine, "Record");
    } else {
        for (const auto* label : {"Ranking", "TitleName", "Name", "Guild", "Record"}) record.SetText(label, "-");
    }
    const auto prefab = FindAsset<Layout>("Prefab/Object/Prefab_IncomeRankingSet");
    Util::SetupWrapContentItem(*_scrollView, *prefab, _listed.Count(),
                               [this](Node& row, int, int realIndex) { ShowRow(row, std::abs(realIndex)); });
}

void PopupIncomeRanking::ShowRow(Node& row, int index) {
    row.SetName(Format("Row{0}", index));
    if (index >= _listed.Count()) return row.SetActive(false);
    row.SetActive(true);
    const View view(row);
    view.Show("On");
    view.Hide("Off");
    ShowIncomeEntry(View(row.Find("On/Info")), _listed[index], "Income");
}

void PopupIncomeRanking::ResetBlock() {
    _isUpdateBlock = false;
    ToastTop(Texts::kRankingFailed);
}

void PopupIncomeRanking::OnDestroy() {
    // Closed before its answer came: the answer has nowhere to go, so the tab is fetched again next time.
    if (_isUpdateBlock && _tab != eWeek::max) Cache()._isUpdate[At(_tab)] = false;
}

void PopupIncomeRanking::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") return Close();
    const Node* parent = button.GetNode().Parent();
    const std::string parentName = parent ? parent->Name() : "";
    for (int i = 0; i < kWeekTabs; ++i) {
        if (parentName == kWeekTabNames[i] || button.Name() == kWeekTabNames[i])
            return UpdateTab(static_cast<eWeek>(i));
    }
    if (button.Name() == "Search") return Popups().Show(PopupType::Input);
    if (button.Name() == "RewardConfirm")
        Popups().Show<PopupPvpReward>().InitPopup(RankingRewardType::incomeRankReward);
}
