/*
 * Shows what closing a batch of sanctums yielded, once summed by item and once entry by entry.
 * InitPopup fills the two grids and keeps the number of closed sanctums, which Message puts into a
 * toast when the popup is dismissed.
 */
#include "features/other_world/popup_other_world_clearner_report.h"

#include "design/table_manager.h"
#include "features/other_world/fortress_views.h"
#include "ui/cards/cards.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextSanctumsClosed = 106286;

/// A scenario names the rewards as `item:count` pairs and the number of closed sanctums.
const auto kInitFromWords = [](PopupOtherWorldClearnerReport& popup, const auto& words) {
    CloseNewEssenceMultiParamOutput out;
    for (int i = 0; i < ParseInt(words.Get(0, "0")); ++i) out._newEssenceDataList.Add(MakeShared<NewEssenceData>());
    // Word 0 is the count, so the pairs start at word 1. The words `2 101:5 102` give two
    // sanctums, five of item 101 and one of item 102, as a missing count reads as 1.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto parts = Split(words[i], ':');
        out._rewardList.Add(DisplayItem(ParseInt(parts.Get(0, "0")), ParseLong(parts.Get(1, "1"))));
    }
    popup.InitPopup(out);
};

}  // namespace

REGISTER_POPUP_WITH(PopupOtherWorldClearnerReport, kInitFromWords);

void PopupOtherWorldClearnerReport::InitPopup(const CloseNewEssenceMultiParamOutput& out) {
    _newEsenceCount = static_cast<int>(out._newEssenceDataList.size());
    const View all(Find("AllRoot"));
    const bool isEmpty = out._rewardList.empty();
    all.Show("WatchHouseProfit/NoGain", isEmpty);
    if (isEmpty) return;
    Grid& income = all.GetNode().Find<Grid>("IncomeProfit/Grid");
    // Entries of the same item become one card here, while the second grid gets a card for each
    // entry.
    for (const auto& [designId, count] : SumByItem(out._rewardList)) AddGotItemCard(income, designId, count);
    income.Reposition();
    Grid& lines = all.GetNode().Find<Grid>("WatchHouseProfit/ItemList/Grid");
    for (const auto& item : out._rewardList) AddGotItemCard(lines, item->_designId, item->_count);
    lines.Reposition();
}

void PopupOtherWorldClearnerReport::Message(Button& button) {
    if (button.Name() != "Close" && button.Name() != "OK") return;
    ToastTop(Format(Tables().String(kTextSanctumsClosed), _newEsenceCount));
    Close();
}
