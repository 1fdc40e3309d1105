/*
 * Loads titles and files each by id, by the way it is earned and by its reward item.
 */
#include "design/core/heroes/lord/design_title.h"

REGISTER_TABLE(DesignTitle);

namespace {

/// The goal is written as "value" or as "condition,value".
void ReadTitleGoal(const RowReader& node, DesignTitleData& row) {
    const std::string text = node.Text("getValue");
    const List<std::string> pieces = Split(text, ',');
    // An empty text or one with more than two pieces leaves both fields at 0.
    if (text.empty() || pieces.Count() > 2) return;
    if (pieces.Count() == 2) row._condition = ParseInt(pieces[0]);
    // The last piece is the value in both forms: "3,50" gives condition 3 and value 50, while "50"
    // gives value 50 and keeps condition 0.
    row._getValue = ParseInt(pieces.back());
}

}  // namespace

void DesignTitle::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._order = node.Int("order");
    row._getType = node.Enum<Data::eType>("getType");
    ReadTitleGoal(node, row);
    row._desc = node.TextId("description");
    row._rewardItemType = node.Ref("rewardItemType", "DesignItem");
    row._rewardItemValue = node.Int("rewardItemValue");
}

void DesignTitle::IndexRow(const Row& row) {
    _dicDesignTitle.Add(row->_id, row);
    _dicDesignTitleList.GetOrAdd(row->_getType).push_back(row);
    _titleFromItemId.GetOrAdd(row->_rewardItemType).TryAdd(row->_id, row);
}
