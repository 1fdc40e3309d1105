#include "features/ranking/popup_level_ranking.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "features/ranking/ranking_endpoints.h"
#include "features/world/honor_gate.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP(PopupLevelRanking);

namespace {

std::string TitleNameOf(int titleId) {
    const auto title = Tables().GetTitle(titleId);
    return title ? Tables().String(title->_name) : std::string("-");
}

std::string HonorNameOf(int points) {
    const auto honor = Tables().GetDesignHonorByPoint(points);
    return honor ? HonorGate::NameOf(*honor) : std::string("-");
}

void ShowEntry(View info, const GetHonorRankingPramOutPutData& entry, std::string_view honorLabel) {
    info.SetText("Ranking", Format(Tables().String(Texts::kRankingPlace), entry._rank));
    info.SetText("TitleName", TitleNameOf(entry._titleId));
    info.SetText("Name", entry._userName).SetMarkup(false);
    info.SetText("Guild", entry._guildName).SetMarkup(false);
    info.SetText(honorLabel, HonorNameOf(entry._honorPoint));
}

}  // namespace

void PopupLevelRanking::InitPopup() {
    _scrollView = Find<ScrollView>("ScrollView");
    if (!_isUpdateBlock) Request();
}

void PopupLevelRanking::Request() {
    RankingMarks& marks = RankingMarks::Instance();
    if (marks.IsFetched()) return UpdateList();
    marks.MarkFetched();
    _isUpdateBlock = true;
    SendRequest<WWWGetHonorRanking>([](auto& input) { input._weekofyear = Util::getweekofyear(); });
}

void PopupLevelRanking::UpdateList(const RankingMarks::Rows& rows) {
    RankingMarks::Instance().SetRanking(rows);
    UpdateList();
}

void PopupLevelRanking::UpdateList() {
    _isUpdateBlock = false;
    const int me = GameData::Instance()._userId;
    const GetHonorRankingPramOutPutData* mine = nullptr;
    _listed.clear();
    for (const auto& entry : RankingMarks::Instance().Ranking()) {
        if (entry._userId == me) {
            mine = &entry;
            if (entry._rank > kListedRanks) continue;
        }
        _listed.Add(entry);
    }
    ShowMyRecord(mine);
    const auto prefab = FindAsset<Layout>("Prefab/Object/Prefab_LevelRankingObject");
    Util::SetupWrapContentItem(*_scrollView, *prefab, _listed.Count(),
                               [this](Node& row, int, int realIndex) { ShowRow(row, std::abs(realIndex)); });
}

void PopupLevelRanking::ShowRow(Node& row, int index) {
    row.SetName(Format("Row{0}", index));
    if (index >= _listed.Count()) return row.SetActive(false);
    row.SetActive(true);
    const View view(row);
    view.Show("On");
    view.Hide("Off");
    ShowEntry(View(row.Find("On/Info")), _listed[index], "Level");
}

void PopupLevelRanking::ShowMyRecord(const GetHonorRankingPramOutPutData* mine) {
    View record(Find("MyRecord"));
    if (mine) return ShowEntry(record, *mine, "Record");
    for (const auto* label : {"Ranking", "Name", "Guild", "Record"}) record.SetText(label, "-");
}

void PopupLevelRanking::ResetBlock() {
    _isUpdateBlock = false;
    ToastTop(Texts::kRankingFailed);
}

void PopupLevelRanking::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") return Close();
    if (button.Name() == "Search") Popups().Show(PopupType::Input);
}
