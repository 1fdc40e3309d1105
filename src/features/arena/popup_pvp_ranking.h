#pragma once

#include "protocol/arena/arena_records.h"
#include "ui/popup/popup_base.h"

/// The season's ranking, twenty players a page, with the player's own record on top.
class PopupPvpRanking : public Popup<PopupType::PvpRanking> {
public:
    /// The first page, from its answer until the popup opens.
    static inline std::optional<List<pvpRank>> _listData;
    /// Shows at most this many players.
    static constexpr int _maxCount = 300;

    void InitPopup();
    void recvEnd(const List<pvpRank>& page);
    void updateMyRecord();
    void Message(Button& button) override;
    void SelectObject(Button& button);

    const List<pvpRank>& Rows() const { return _rankList; }

private:
    void addList(const List<pvpRank>& page);
    void UpdateList(Node& row, int wrapIndex, int realIndex);
    void ShowEntry(View info, const pvpRank& entry);

    List<pvpRank> _rankList;
    Handle<ScrollView> _scrollView;
    Shared<Layout> _prefab;
    Handle<Button> _nextBtn;
    bool _listEmpty = false;
};
