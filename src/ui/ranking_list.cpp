/*
 * Writes the text of ranking rows and feeds a recycled scroll list from a row template. The row
 * callback turns the recycler's index into an entry index, names the row, and calls the caller's
 * fill only for entries that exist.
 */
#include "ui/ranking_list.h"

#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "ui/util_lists.h"

namespace RankingList {

namespace {

std::string TitleNameOf(int titleId) {
    // An id without a title gives "-" instead of failing.
    const auto title = Tables().GetTitle(titleId);
    return title ? Tables().String(title->_name) : std::string("-");
}

}  // namespace

void ShowNoRecord(View record, std::initializer_list<std::string_view> labels) {
    for (const std::string_view label : labels) record.SetText(label, "-");
}

void ShowLord(View info, int rank, int titleId, const std::string& name, const std::string& guild,
              std::string_view figureLabel, const std::string& figure) {
    info.SetText("Ranking", Format(Tables().String(Texts::kRankingPlace), rank));
    info.SetText("TitleName", TitleNameOf(titleId));
    info.SetText("Name", name);
    info.SetText("Guild", guild);
    info.SetText(figureLabel, figure);
}

std::string NameByPlace(int index) { return Format("Row{0}", index); }

void ShowRows(ScrollView& scrollView, const Layout& rowTemplate, int count,
              std::function<void(Node& row, int index)> fill, std::function<std::string(int index)> nameOf) {
    Util::SetupWrapContentItem(
        scrollView, rowTemplate, count,
        [count, fill = std::move(fill), nameOf = std::move(nameOf)](Node& row, int, int realIndex) {
            // A vertical list numbers its rows downwards from 0: five entries span -4 to 0, so -4
            // becomes entry 4.
            const int index = std::abs(realIndex);
            // Spare rows are named too, so `nameOf` must accept an index of `count` or more.
            row.SetName(nameOf(index));
            if (index >= count) return row.SetActive(false);
            row.SetActive(true);
            const View view(row);
            view.Show("On");
            view.Hide("Off");
            fill(row, index);
        });
}

}  // namespace RankingList
