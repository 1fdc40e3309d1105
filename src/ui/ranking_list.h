#pragma once

#include "platform/widgets/widgets.h"

/// A weekly or monthly ranking list: each tab's rows are asked for once and kept for the whole run, the player's own
/// row stands on top in "MyRecord", and the list shows the rest from a row template, "On" shown and "Off" hidden.
/// What the rankings show of a row, whose row is the player's and what "MyRecord" reads without one are the screen's.
namespace RankingList {

/// From this place on, the player's own row shows only in "MyRecord".
inline constexpr int kListedRanks = 100;

/// Each tab's rows as last received, and whether the tab has been asked for since the last reset. A tab that was asked
/// for is drawn from here, also by a later opening, even when its answer failed or has not come yet.
template <class Row, int Tabs = 1>
class Cache {
public:
    /// True, and the tab counts as asked for, when it has not been asked for since the last reset.
    bool TakeFetch(int tab = 0) {
        if (_isUpdate.at(tab)) return false;
        _isUpdate.at(tab) = true;
        return true;
    }
    bool IsFetched(int tab = 0) const { return _isUpdate.at(tab); }
    /// The tab is asked for again the next time it is shown; its rows stay until then.
    void Reset(int tab = 0) { _isUpdate.at(tab) = false; }
    void ResetAll() { _isUpdate.fill(false); }

    const List<Row>& Rows(int tab = 0) const { return _ranking.at(tab); }
    void SetRows(List<Row> rows, int tab = 0) { _ranking.at(tab) = std::move(rows); }

private:
    std::array<bool, Tabs> _isUpdate{};
    std::array<List<Row>, Tabs> _ranking;
};

/// Fills `listed` with the rows that the list shows, in the ranking's order, and returns the player's own row, or
/// null. The own row is listed too unless it stands below `kListedRanks`.
template <class Row, class IsMine>
const Row* ListRows(const List<Row>& ranking, IsMine isMine, List<Row>& listed) {
    const Row* mine = nullptr;
    listed.clear();
    for (const Row& entry : ranking) {
        if (isMine(entry)) {
            mine = &entry;
            if (entry._rank > kListedRanks) continue;
        }
        listed.Add(entry);
    }
    return mine;
}

/// "MyRecord" when the ranking holds no row of the player: each of the labels reads "-".
void ShowNoRecord(View record, std::initializer_list<std::string_view> labels);

/// A lord's place, title, name and guild, as the honour and the income rankings show them, in a row's "On/Info" or
/// in "MyRecord"; the figure that the ranking counts goes in `figureLabel`.
void ShowLord(View info, int rank, int titleId, const std::string& name, const std::string& guild,
              std::string_view figureLabel, const std::string& figure);

/// The row at a place in the list, named for it.
std::string NameByPlace(int index);

/// Draws `count` rows from the template from the top of the list. Each is named by `nameOf`; a listed one is shown,
/// with "On" shown and "Off" hidden, and `fill` writes its entry; a spare row beyond `count` is hidden.
void ShowRows(ScrollView& scrollView, const Layout& rowTemplate, int count,
              std::function<void(Node& row, int index)> fill,
              std::function<std::string(int index)> nameOf = NameByPlace);

}  // namespace RankingList
