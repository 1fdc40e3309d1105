/*
 * Loads the boxes of the event-box screen with their costs, cooldown and weighted contents, and
 * indexes the usable ones by id. Each box points to the event row that sets when it is offered.
 */
#include "design/core/items/design_randombox.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignRandombox);

void DesignRandombox::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._groupId = node.Ref("groupId", "DesignRandomboxEvent");
    row._coolTime = node.Int("cooltime");
    row._needItemList = node.Amounts("needItemType", "needItemValue", Repeats::Replace, "DesignItem");
    row._rewardCount = node.Int("rewardCount");
    for (const auto& [itemId, count, seed] :
         TripledInts(node, "randomItemType", "randomItemValue", "randomItemSeed", "DesignItem"))
        row._randomItemList.push_back({itemId, count, seed});
    row._openMoonstone = node.Int("openMoonstone");
}

void DesignRandombox::IndexRow(const Row& row) {
    // A box without an item cost or without contents stays out of the index, so `Get` doesn't find
    // it.
    if (!row->_needItemList.empty() && !row->_randomItemList.empty()) _randomboxList.Add(row->_id, row);
}
