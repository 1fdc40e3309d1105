/*
 * Shows a column of tabs built from the ranking table and, for the selected one, the heroes used
 * most with their share. Each tab node carries its row's id as its name, and the handlers read the
 * id back from there to find the row. A contents tab with sub-tabs only folds them in or out,
 * while one without them, or a sub-tab, goes to Select. Select marks the tab, then either draws
 * the list stored in GameData or asks for a new one. UpdateList does the drawing.
 */
#include "features/heroes/popup_character_ranking.h"

#include "app/global.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/table_manager.h"
#include "features/heroes/roster_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "platform/runtime/clock.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP(PopupCharacterRanking);

namespace {

constexpr float kDateInterval = 0.5f;
constexpr float kFocusDelay = 0.3f;
// Compared with whole minutes after the fraction is cut off: an age of 4.9 minutes counts as 4 and
// is reused, while 5.0 leads to a new request.
constexpr int kReuseMinutes = 4;
constexpr int kMedals = 3;

using Row = Shared<DesignCharacterRankingData>;

// Gives a new copy on each call, so rows are to be compared by id and not by pointer, and a change
// to one does not reach the table. An unknown id gives null.
Row RowOf(int id) {
    const auto& row = TableManager::Get<DesignCharacterRanking>().GetData(id);
    return row ? MakeShared<DesignCharacterRankingData>(*row) : nullptr;
}

// A name that is not a number gives 0.
int IdOf(const Node& tab) { return TryParseInt(tab.Name()).value_or(0); }

}  // namespace

List<Row> PopupCharacterRanking::TabOrder() {
    List<Row> rows;
    for (const auto& row : TableManager::Get<DesignCharacterRanking>()._rows)
        rows.Add(MakeShared<DesignCharacterRankingData>(*row));
    // Within one contents type the higher name id comes first, so a row with a name precedes those
    // with 0. MakeTabList relies on this to place the contents tab ahead of its sub-tabs.
    rows.Sort([](const Row& a, const Row& b) {
        if (a->_contentsType != b->_contentsType) return a->_contentsType < b->_contentsType;
        if (a->_contentsTypeName != b->_contentsTypeName) return a->_contentsTypeName > b->_contentsTypeName;
        return a->_id < b->_id;
    });
    return rows;
}

std::string PopupCharacterRanking::ShareText(int count, int totalCount) {
    // Both counts become floats before the division, as whole numbers would give 0 for any share
    // below the total. 1 of 8 gives 12.5%.
    return Format("{0:F1}%", static_cast<float>(count) / static_cast<float>(totalCount) * 100.0f);
}

void PopupCharacterRanking::InitPopup() {
    UpdateDate();
    // The label shows minutes, so at two updates a second it trails the clock by about half a
    // second at most.
    Repeat(kDateInterval, kDateInterval, &PopupCharacterRanking::UpdateDate);
    MakeTabList();
    FirstSelect();
}

void PopupCharacterRanking::UpdateDate() {
    const DateTime here = Clock::Instance().UtcNow().AddHours(Global::GetUtc());
    SetText("Title/DdayDesc",
            Format(Tables().String(Texts::kNowUtc), here.ToString("yyyy-MM-dd HH:mm"), Global::GetUtcText()));
}

void PopupCharacterRanking::MakeTabList() {
    _contentsObjList.Clear();
    _subObjList.Clear();
    Node& grid = Find("Tab_ScrollView/Grid");
    grid.DestroyChildren();
    const Node& contentTemplate = Find("Templates/ContentTab");
    const Node& subTemplate = Find("Templates/SubTab");
    for (const Row& row : TabOrder()) {
        // Only the first named row of a type makes its contents tab; a later one can still add a
        // sub-tab below.
        if (row->_contentsTypeName > 0 && !_contentsObjList.Contains(row->_contentsType)) {
            Node& tab = Instantiate(contentTemplate, &grid);
            tab.SetName(Format("{0}", row->_id));
            View(tab).SetText("Name", Tables().String(row->_contentsTypeName));
            tab.Get<Button>().onClick.Add(this, [this](Button& button) { SelectContents(button.GetNode()); });
            _contentsObjList.Set(row->_contentsType, tab);
            // Overwritten for each contents tab, so it ends as the id of the last one in the
            // column, which SelectContents compares against.
            _lastContentsId = row->_id;
        }
        // One row can make both kinds of tab, and the two then share the same id.
        if (row->_subTypeName >= 1) {
            Node& tab = Instantiate(subTemplate, &grid);
            tab.SetName(Format("{0}", row->_id));
            View(tab).SetText("Name", Tables().String(row->_subTypeName));
            tab.SetActive(false);
            tab.Get<Button>().onClick.Add(this, [this](Button& button) { SelectSub(button.GetNode()); });
            _subObjList.GetOrAdd(row->_contentsType).Add(tab);
        }
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("Tab_ScrollView").ResetPosition();
}

// Types were added in rising order, so the first entry is the top tab. If it has sub-tabs, the
// first of those is selected instead, since the contents tab has no list of its own.
void PopupCharacterRanking::FirstSelect() {
    if (_contentsObjList.empty()) return;
    const auto& [type, tab] = *_contentsObjList.begin();
    const int id = tab ? IdOf(*tab) : 0;
    if (IsOnlyContentsTab(id)) return Select(id);
    const List<Handle<Node>>& subs = _subObjList.Get(type);
    if (!subs.empty() && subs.front()) Select(IdOf(*subs.front()));
}

bool PopupCharacterRanking::IsOnlyContentsTab(int id) const {
    const Row row = RowOf(id);
    return row && _subObjList.Get(row->_contentsType).empty();
}

void PopupCharacterRanking::Select(int id) {
    _selectId = id;
    const Row row = RowOf(id);
    if (!row) return;
    const auto& byType = GameData::Instance()._characterRanking.Get(row->_contentsType);
    // A contents tab without sub-tabs has its ranking stored under 0, a sub-tab under its own sub
    // type.
    const Shared<CharacterRankData> stored = byType.Get(IsOnlyContentsTab(id) ? 0 : row->_subType);
    // Marks the tab before the stored list is looked at, so the selection shows at once even when
    // a request has to follow.
    SelectUpdate(id);
    // An empty stored list is not reused, however recent it is.
    if (stored && !stored->_recommendList.empty()) {
        const auto minutes = (Util::GetCurrentTime() - stored->_lastUpdateTime).TotalMinutes();
        if (static_cast<std::int64_t>(minutes) <= kReuseMinutes) return UpdateList(stored);
    }
    Popups().Show<PopupInteractionWait>(PopupAnimation::None, false).InitPopup(0);
    SendRequest<WWWGetCharRecommend>([&](auto& input) {
        input._type = static_cast<int>(row->_contentsType);
        input._monsterId = row->_subType;
        input._weekofyear = 0;
        input._isUseTop100 = row->_userType == DesignCharacterRankingData::UserType::RankingTop100;
        input._lastNDays = row->_dataLatelyDate;
        input._maxRanking = row->_maxRankingList;
    });
}

void PopupCharacterRanking::SelectUpdate(int id) {
    for (const auto& [type, tab] : _contentsObjList) {
        if (tab) View(*tab).Show("Select", IdOf(*tab) == id);
    }
    // Has to follow the loop above, which clears the mark on each contents tab whose id differs.
    // This one then marks the parent of the selected sub-tab again.
    for (const auto& [type, subs] : _subObjList) {
        for (const auto& sub : subs) {
            if (!sub) continue;
            const bool isSelected = IdOf(*sub) == id;
            View(*sub).Show("Select", isSelected);
            const Handle<Node> content = _contentsObjList.Get(type);
            if (isSelected && content) View(*content).Show("Select", true);
        }
    }
}

void PopupCharacterRanking::SelectContents(Node& tab) {
    const Row row = RowOf(IdOf(tab));
    if (!row) return;
    const List<Handle<Node>>& subs = _subObjList.Get(row->_contentsType);
    if (!subs.empty()) {
        for (const auto& sub : subs) {
            if (!sub) continue;
            // Sub-tabs are moved onto the pressed tab before they are switched, so they start from
            // there when the grid lays them out.
            sub->SetPosition(tab.Position());
            sub->SetActive(!sub->IsActive());
        }
        Find<Grid>("Tab_ScrollView/Grid").Reposition();
    } else {
        Select(row->_id);
    }
    Find<ScrollView>("Tab_ScrollView").RestrictWithinBounds(true);
    // Unfolding the last group adds tabs at the bottom end of the column, so only that group needs
    // scrolling into view.
    if (row->_id == _lastContentsId) Delay(kFocusDelay, &PopupCharacterRanking::SetLastGroupFocus);
}

void PopupCharacterRanking::SelectSub(Node& tab) { Select(IdOf(tab)); }

void PopupCharacterRanking::SetLastGroupFocus() {
    const Row row = RowOf(_lastContentsId);
    if (!row) return;
    const List<Handle<Node>>& subs = _subObjList.Get(row->_contentsType);
    const Node* target = nullptr;
    if (!subs.empty()) {
        // If the press folded the group, its last sub-tab is inactive and nothing is scrolled.
        if (subs.back() && subs.back()->IsActive()) target = &*subs.back();
    } else if (const Handle<Node> content = _contentsObjList.Get(row->_contentsType)) {
        target = &*content;
    }
    if (target) Util::MoveScrollView(Find<ScrollView>("Tab_ScrollView"), *target, false, true);
}

void PopupCharacterRanking::UpdateList(const Shared<CharacterRankData>& ranking) {
    Node& grid = Find("CharInfo_ScrollView/Grid");
    grid.DestroyChildren();
    const Node& rowTemplate = Find("Templates/Row");
    // Null is treated as an empty list: the loop that reads ranking is then skipped and ReadyLabel
    // is shown.
    const List<CharRecommendData> rows = ranking ? ranking->_recommendList : List<CharRecommendData>{};
    for (int i = 0; i < rows.Count(); ++i) {
        const CharRecommendData& entry = rows[i];
        // The place comes from the position in the list alone, so the entries must arrive already
        // sorted.
        const int rank = i + 1;
        Node& row = Instantiate(rowTemplate, &grid);
        const View info(row.Find("Info"));
        // Each lookup depends on the one before. A hero without a design row still gets a line
        // with place, card and share, but no name, job or frame.
        const auto design = Tables().GetDesignCharacter(entry._charId);
        const auto job = design ? Tables().GetDesignCharacterJob(design->_job) : nullptr;
        const auto grade = job ? Tables().GetDesignCharacterJobGrade(job->_jobGrade, 1) : nullptr;
        info.SetText("Ranking", Format(Tables().String(Texts::kRankPlace), rank));
        if (rank <= kMedals) {
            info.Show("Ranking/RankingBg", true);
            info.SetSprite("Ranking/RankingBg", Format("medal_{0}", rank));
        }
        if (job) info.SetText("Job", Tables().String(job->_name));
        if (grade) {
            ResManager::SetAtlas(row.Find<Sprite>("Info/FameTag"), grade->_jobGradeFrameFolder,
                                 grade->_jobGradeFrameAtlas, grade->_jobGradeFrame);
        }
        AddCard<ItemCharacterCard>(row.Find("Info/CharIcon_Position"))
            .setCard(DisplayHeroItem(entry._charId, 1), CardType::Item_Normal, 0, false, nullptr);
        if (design) info.SetText("Name", Tables().String(design->_name));
        info.SetText("Probability", ShareText(entry._count, ranking->_totalCount));
    }
    Show("ReadyLabel", rows.empty());
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("CharInfo_ScrollView").ResetPosition();
}

void PopupCharacterRanking::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
