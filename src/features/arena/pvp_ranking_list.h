#pragma once

#include "platform/widgets/widgets.h"
#include "protocol/arena/arena_records.h"

/// The arena's players with their parties, a row each, in the order of the ranking. It numbers the places itself, so
/// that players who stand level share one, and shows a row that asks for the next page.
class PvpRankingList : public ViewComponent, public ButtonHandler {
public:
    using ObjType = PvpObj::ObjType;

    /// A list this long asks for no further page.
    static constexpr int _maxRankCount = 100;

    /// Starts over with a first page. `startRank` is added to the places shown.
    void Init(const List<pvpRank2>& listData, int startRank);
    /// A further page.
    void recvEnd(const List<pvpRank2>& list);
    bool isEmpty() const { return _rankList.empty(); }
    /// Scrolls to the player's own row.
    void MoveMyRank();

    void Message(Button& button) override { SelectObject(button); }
    void SelectObject(Button& button);

    static bool SortByRank(const pvpRank2& a, const pvpRank2& b);
    static bool SortByAvgStatA(const PvpObj& a, const PvpObj& b);

    const List<pvpRank2>& Rows() const { return _rankList; }

    /// The list around the player's own place has everything at once.
    bool _isLockMore = false;

private:
    void addList(const List<pvpRank2>& list);
    void UpdateList(Node& row, int wrapIndex, int realIndex);
    void ShowEntry(View row, pvpRank2& entry);
    void ShowParty(Node& grid, List<PvpObj> party) const;
    void Refill(bool isFirst);

    List<pvpRank2> _rankList;
    Handle<ScrollView> _scrollView;
    Shared<Layout> _prefab;
    Handle<Button> _nextBtn;
    bool _listEmpty = false;
    int _startRank = 0;
};
