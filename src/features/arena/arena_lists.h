#pragma once

#include "platform/widgets/widgets.h"
#include "protocol/arena/arena_records.h"

class ItemCard;

/// What the arena's paged lists share: the ranking's order and places, and the row that asks for the next page.
namespace ArenaLists {

/// "No. {0}": a place in the ranking.
constexpr int kTextPlace = 58006;
/// A standing shows at least the points with which a season starts.
constexpr int kFloorPoints = 1000;

/// For a player without a place.
std::string UnrankedText();

/// The best first: more points, then more wins, then fewer losses.
template <class Row>
bool RanksBefore(const Row& a, const Row& b) {
    if (a._rankPoint != b._rankPoint) return a._rankPoint > b._rankPoint;
    if (a._winCount != b._winCount) return a._winCount > b._winCount;
    return a._loseCount < b._loseCount;
}

/// Adds a page to a ranking and numbers the places afresh. A player who is listed already keeps the row that came
/// first; players who stand level share a place, and the next one is counted on (1, 2, 2, 4). False when the page was
/// the last.
template <class Row>
bool AddRankingPage(List<Row>& rows, List<Row> page) {
    const bool isLast = page.Count() < kArenaPageSize;
    for (const Row& held : rows) {
        const auto repeat =
            std::find_if(page.begin(), page.end(), [&](const Row& row) { return row._name == held._name; });
        if (repeat != page.end()) page.erase(repeat);
    }
    rows.Append(page);
    rows.Sort([](const Row& a, const Row& b) { return RanksBefore(a, b); });
    for (int first = 0; first < rows.Count();) {
        int next = first;
        while (next < rows.Count() && !RanksBefore(rows[first], rows[next])) rows[next++]._rank = first + 1;
        first = next;
    }
    return !isLast;
}

/// Takes a newer standing of the player's own from a ranking row, as the arena shows it. Not while the season's ranking
/// is being calculated. True when it was taken.
bool TakeOwnStanding(const std::string& name, int wins, int losses, int draws, int points, int rank);

/// The button of the row that asks for the next page, grey while it cannot be pressed.
void SetMoreEnabled(Button& more, bool isEnabled);
/// A recycled row as an entry shows it, named after its place in the list.
void ResetRow(Node& row, int index);
/// Makes a row the one that asks for the next page, and answers its button. The row is left empty when there is none.
Button& ShowMoreRow(Node& row, std::string_view buttonPath, bool hasNoMore);
/// After a page has come: a short one was the last, and empties the row that asks for more, which can otherwise be
/// pressed again. True for the last page.
bool TakePageEnd(int pageCount, const Handle<Button>& more, bool canAskAgain = true);

/// A card of an amount of an item, with the event's mark shown or hidden.
ItemCard& AddRewardCard(Node& grid, int designId, std::int64_t count, bool isEvent);
/// Cards of parallel lists of item ids and amounts. An item without an amount or a design row is left out.
void AddRewardCards(Node& grid, const List<int>& ids, const List<int>& amounts, bool isEvent);

/// The age of a battle: days, hours or minutes.
std::string AgeText(DateTime time);

}  // namespace ArenaLists
