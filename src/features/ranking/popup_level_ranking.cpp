#include "features/ranking/popup_level_ranking.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/ranking/ranking_endpoints.h"
#include "features/world/honor_gate.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/ranking_list.h"

REGISTER_POPUP(PopupLevelRanking);

namespace {

std::string HonorNameOf(int points) {
    const auto honor = Tables().GetDesignHonorByPoint(points);
    return honor ? HonorGate::NameOf(*honor) : std::string("-");
}

/// A lord counts by the honour row that the points reach, shown by its name.
void ShowEntry(View info, const GetHonorRankingPramOutPutData& entry, std::string_view honorLabel) {
    RankingList::ShowLord(info, entry._rank, entry._titleId, entry._userName, entry._guildName, honorLabel,
                          HonorNameOf(entry._honorPoint));
}

}  // namespace

void PopupLevelRanking::InitPopup() {
    _scrollView = Find<ScrollView>("ScrollView");
    if (!_isUpdateBlock) Request();
}

void PopupLevelRanking::Request() {
    if (!RankingMarks::Instance().TakeFetch()) return UpdateList();
    _isUpdateBlock = true;
    // The ranking is of the current week alone: the request may name any week, but the popup has no tab for the week
    // before, so it asks for this one and keeps one list, which a battle or a return to the title calls to be fetched
    // again.
    SendRequest<WWWGetHonorRanking>([](auto& input) { input._weekofyear = Util::getweekofyear(); });
}

void PopupLevelRanking::UpdateList(const RankingMarks::Rows& rows) {
    RankingMarks::Instance().SetRanking(rows);
    UpdateList();
}

void PopupLevelRanking::UpdateList() {
    _isUpdateBlock = false;
    const int me = GameData::Instance()._userId;
    const auto* mine = RankingList::ListRows(
        RankingMarks::Instance().Ranking(), [me](const auto& entry) { return entry._userId == me; }, _listed);
    ShowMyRecord(mine);
    const auto prefab = FindAsset<Layout>("Prefab/Object/Prefab_LevelRankingObject");
    RankingList::ShowRows(*_scrollView, *prefab, _listed.Count(), [this](Node& row, int index) {
        ShowEntry(View(row.Find("On/Info")), _listed[index], "Level");
    });
}

void PopupLevelRanking::ShowMyRecord(const GetHonorRankingPramOutPutData* mine) {
    View record(Find("MyRecord"));
    if (mine) return ShowEntry(record, *mine, "Record");
    // The title label keeps the text it had.
    RankingList::ShowNoRecord(record, {"Ranking", "Name", "Guild", "Record"});
}

void PopupLevelRanking::ResetBlock() {
    _isUpdateBlock = false;
    ToastTop(Texts::kRankingFailed);
}

void PopupLevelRanking::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") return Close();
    if (button.Name() == "Search") Popups().Show(PopupType::Input);
}
