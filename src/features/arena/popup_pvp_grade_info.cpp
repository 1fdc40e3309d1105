/*
 * Lists the arena grades by cloning a hidden row template once per grade into a scrolling grid.
 * InitPopup looks up the template, the grid and the scroll view before it calls updateList, which
 * uses all three.
 */
#include "features/arena/popup_pvp_grade_info.h"

#include "design/core/ranking/design_ranking_mode.h"
#include "design/table_manager.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupPvpGradeInfo);

namespace {

constexpr float kOddRowAlpha = 10 / 255.0f;
constexpr float kEvenRowAlpha = 180 / 255.0f;

}  // namespace

void PopupPvpGradeInfo::InitPopup() {
    _prefab = Find("Prefab_Grade");
    _prefab->SetActive(false);
    _scrollView = Find<ScrollView>("ScrollView");
    _grid = Find<Grid>("ScrollView/Grid");
    updateList();
}

void PopupPvpGradeInfo::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

// Strictly greater, so two equal ranks compare false both ways, as a sort comparator must.
bool PopupPvpGradeInfo::gradeSort(const Shared<DesignRankingModeData>& a, const Shared<DesignRankingModeData>& b) {
    return a->_rank > b->_rank;
}

void PopupPvpGradeInfo::updateList() {
    List<Shared<DesignRankingModeData>> grades = Tables().getRankingModeList();
    grades.Sort(&PopupPvpGradeInfo::gradeSort);
    for (const auto& grade : grades) {
        Node& row = Instantiate(*_prefab, &_grid->GetNode());
        row.SetName(Format("Grade{0}", grade->_rank));
        const View view(row);
        view.SetText("Grade", Tables().String(grade->_rankName));
        view.SetText("Point", Format("{0:N0}", grade->_rankAccumulatePoint));
        view.SetText("ResetPoint1", Format("{0:N0}", grade->_rankResetPoint));
        view.SetText("ResetPoint2", Format("{0:N0}", grade->_rankNoPlayerResetPoint));
        // The shading follows the rank, not the row's place: rank 3 is odd and gets the white
        // sprite at 10/255, about 0.04, while rank 4 gets the black one at 180/255, about 0.71.
        const bool isOdd = grade->_rank % 2 == 1;
        view.SetSprite("Background", isOdd ? "sub-shadowbase-white" : "sub-shadowbase-black");
        row.Find<Widget>("Background").SetAlpha(isOdd ? kOddRowAlpha : kEvenRowAlpha);
    }
    // The rows get their places first, and the scroll view then returns to its start over the
    // finished layout.
    _grid->Reposition();
    _scrollView->ResetPosition();
}
