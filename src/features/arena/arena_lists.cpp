/*
 * Gathers the steps the arena's lists share, from row switching and paging to reward cards and
 * battle ages. ResetRow and ShowMoreRow set the same "On" and "Off" halves of a row in opposite
 * ways, so a reused row has to pass through one of them.
 */
#include "features/arena/arena_lists.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"

namespace ArenaLists {

std::string UnrankedText() {
    constexpr int kTextUnranked = 58201, kTextUnrankedMore = 8201;
    return Format("{0} {1}", Tables().String(kTextUnranked), Tables().String(kTextUnrankedMore));
}

// The total of battles decides which standing is newer. With 5 wins, 3 losses and 1 draw held, a
// row totalling 10 is taken, while one totalling 9 is refused even if its points differ.
bool TakeOwnStanding(const std::string& name, int wins, int losses, int draws, int points, int rank) {
    GameData& account = GameData::Instance();
    PvpInfo& season = *account._curPvpInfo;
    if (Util::isRankCalcTime(season._endTime) || name != account._userName) return false;
    if (wins + losses + draws <= season._winCount + season._loseCount + season._drawCount) return false;
    season._winCount = wins;
    season._loseCount = losses;
    season._drawCount = draws;
    season._rankPoint = points;
    season._rank = rank;
    return true;
}

void SetMoreEnabled(Button& more, bool isEnabled) {
    more.SetEnabled(isEnabled);
    if (auto* label = more.TryFind<Label>("Label")) label->SetColor(isEnabled ? Color::White() : Color::Grey());
}

void ResetRow(Node& row, int index) {
    View(row).Show("On");
    View(row).Hide("Off");
    row.SetActive(true);
    row.SetName(std::to_string(index));
}

Button& ShowMoreRow(Node& row, std::string_view buttonPath, bool hasNoMore) {
    View view(row);
    view.Hide("On");
    view.Show("Off", !hasNoMore);
    // Returned even when the "Off" half stays hidden.
    return row.Find<Button>(buttonPath);
}

bool TakePageEnd(int pageCount, const Handle<Button>& more, bool canAskAgain) {
    // A full page never counts as the last, so a list that ends exactly on a page boundary needs
    // one more, empty page to end.
    const bool isLast = pageCount < kArenaPageSize;
    if (isLast && more) more->GetNode().Parent()->SetActive(false);
    if (!isLast && canAskAgain && more) SetMoreEnabled(*more, true);
    return isLast;
}

ItemCard& AddRewardCard(Node& grid, int designId, std::int64_t count, bool isEvent) {
    auto& card = AddCard<ItemCard>(grid);
    card.setCard(DisplayItem(designId, count), CardType::Item_Normal);
    card.Show("On/Image_Event", isEvent);
    return card;
}

void AddRewardCards(Node& grid, const List<int>& ids, const List<int>& amounts, bool isEvent) {
    // Pairs ids and amounts by position and stops at the shorter list: three ids with two amounts
    // give at most two cards.
    for (int i = 0; i < ids.Count() && i < amounts.Count(); ++i) {
        if (Tables().GetDesignItem(ids[i])) AddRewardCard(grid, ids[i], amounts[i], isEvent);
    }
}

std::string AgeText(DateTime time) {
    constexpr int kTextMinutesAgo = 58464, kTextHoursAgo = 58465, kTextDaysAgo = 58466;
    const TimeSpan age = Util::GetCurrentTime() - time;
    if (age.Days() >= 1) return Format(Tables().String(kTextDaysAgo), age.Days());
    // A time slightly ahead of the clock gives negative minutes, which are shown as 0. An age of
    // 90 minutes falls through to 1 hour, and 26 hours has already returned as 1 day.
    if (age.TotalHours() < 1) return Format(Tables().String(kTextMinutesAgo), std::max(0, age.Minutes()));
    return Format(Tables().String(kTextHoursAgo), age.Hours());
}

}  // namespace ArenaLists
