/*
 * Shows the season's ranking as a scrolling list that grows page by page, with the player's own
 * standing beside it. The first page waits in the static _listData and InitPopup consumes it;
 * later pages arrive through recvEnd after a press on the "More" row. Both add to _rankList, and
 * UpdateList fills a recycled row from it whenever the scroll view asks.
 */
#include "features/arena/popup_pvp_ranking.h"

#include "app/scene_director.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/arena/arena_lists.h"
#include "features/arena/popup_pvp.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP(PopupPvpRanking);

namespace {

constexpr int kTextRankingRecord = 58209;
constexpr int kTextRankingPoints = 58210;

// Points that match no grade give an empty text.
std::string RankingGradeOf(int points) {
    const auto grade = Tables().getRankByPoint(points);
    return grade ? Tables().String(grade->_rankName) : std::string();
}

std::string GuildOrDash(const std::string& text) { return text.empty() ? "-" : text; }

}  // namespace

void PopupPvpRanking::InitPopup() {
    // The waiting page is taken and then cleared, so a later opening cannot show it again; without
    // one the list starts empty. It must be added before the rows are set up, because their number
    // comes from _rankList.
    addList(_listData.value_or(List<pvpRank>{}));
    _listData.reset();
    _prefab = FindAsset<Layout>("Prefab/Object/Prefab_PvpRecordList");
    _scrollView = Find<ScrollView>("ScrollView");
    // One row more than there are players, for "More": with 20 players the rows are 0 to 19 and
    // row 20 asks for the next page.
    Util::SetupWrapContentItem(
        *_scrollView, *_prefab, _rankList.Count() + 1,
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); });
    updateMyRecord();
}

void PopupPvpRanking::addList(const List<pvpRank>& page) {
    if (!ArenaLists::AddRankingPage(_rankList, page)) _listEmpty = true;
}

// The end-of-list check and the "More" button are dealt with before the early return, so an empty
// page reaches them too. Only a page with players changes the number of rows.
void PopupPvpRanking::recvEnd(const List<pvpRank>& page) {
    if (ArenaLists::TakePageEnd(page.Count(), _nextBtn)) _listEmpty = true;
    if (page.empty()) return;
    addList(page);
    Util::UpdateWrapContentItem(*_scrollView, _rankList.Count() + 1, [this](Node& row, int wrapIndex, int realIndex) {
        UpdateList(row, wrapIndex, realIndex);
    });
}

void PopupPvpRanking::updateMyRecord() {
    const GameData& account = GameData::Instance();
    const PvpInfo& season = *account._curPvpInfo;
    View mine(Find("MyRecord"));
    // Rank 0 stands for a player without a place. Below, the points are shown as at least
    // kFloorPoints, while the grade is looked up from the points as they are.
    mine.SetText("Ranking", season._rank != 0 ? Format(Tables().String(Texts::kRankPlace), season._rank)
                                              : ArenaLists::UnrankedText());
    mine.SetText("Name", account._userName);
    mine.SetText("Guild", GuildOrDash(account._guildName));
    mine.SetText("Grade", RankingGradeOf(season._rankPoint));
    mine.SetText("Record",
                 Format(Tables().String(kTextRankingRecord), season._winCount, season._loseCount, season._drawCount));
    mine.SetText("RankPoint",
                 Format(Tables().String(kTextRankingPoints), std::max(ArenaLists::kFloorPoints, season._rankPoint)));
}

void PopupPvpRanking::UpdateList(Node& row, int, int realIndex) {
    // Rows are made from their layout after the popup has wired its buttons, so each row's buttons are wired here.
    SceneDirector::BuildButtonMessage(row, this, &PopupPvpRanking::SelectObject);
    // The sign is dropped, so real index -3 and 3 both mean the fourth player.
    const int i = std::abs(realIndex);
    const int n = _rankList.Count();
    ArenaLists::ResetRow(row, i);
    // Hides rows past the "More" row, all rows of an empty list, and the "More" row itself once
    // _maxCount is reached: with 300 players, row 300 stays hidden.
    if (i > n || n == 0 || (i == n && n >= _maxCount)) return row.SetActive(false);
    if (i == n) {
        _nextBtn = ArenaLists::ShowMoreRow(row, "Off/More", _listEmpty);
        return;
    }
    const pvpRank& entry = _rankList[i];
    ShowEntry(View(row.Find("On/Info")), entry);
    // When the entry turns out to bring new figures for the player's own standing, the record here
    // and the arena popup, if open, are drawn again to agree with the list.
    if (ArenaLists::TakeOwnStanding(entry._name, entry._winCount, entry._loseCount, entry._drawCount, entry._rankPoint,
                                    entry._rank)) {
        updateMyRecord();
        Popups().IfOpen(&PopupPvp::updatePvpInfo);
    }
}

void PopupPvpRanking::ShowEntry(View info, const pvpRank& entry) {
    info.SetText("Ranking", Format(Tables().String(Texts::kRankPlace), entry._rank));
    info.SetText("Name", entry._name);
    info.SetText("Guild", GuildOrDash(entry._guildName));
    info.SetText("Grade", RankingGradeOf(entry._rankPoint));
    info.SetText("Record",
                 Format(Tables().String(kTextRankingRecord), entry._winCount, entry._loseCount, entry._drawCount));
    info.SetText("RankPoint", Format(Tables().String(kTextRankingPoints), entry._rankPoint));
}

void PopupPvpRanking::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    SelectObject(button);
}

void PopupPvpRanking::SelectObject(Button& button) {
    if (button.Name() != "More") return;
    SendRequest<WWWGetPvpRank>(&button);
    // The button is disabled once the request is sent, so a second press does not ask for another
    // page while the first is under way.
    if (_nextBtn) ArenaLists::SetMoreEnabled(*_nextBtn, false);
}
