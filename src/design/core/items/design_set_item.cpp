/*
 * Loads item sets and counts how often each one lists an item, then builds the unworn state of a
 * set on request.
 */
#include "design/core/items/design_set_item.h"

#include "model/set_item_data.h"

REGISTER_TABLE(DesignSetItem);

void DesignSetItem::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._includeItems = node.Refs("includeItems", "DesignItem");
    row._functionList = ReadSkillFunctions(node, "functionType", "functionCondition", "functionValue");
}

void DesignSetItem::IndexRow(const Row& row) {
    _dic.Add(row->_id, row);
    // Repeats add up: items 7, 7, 9 give 7 a count of 2 and 9 a count of 1.
    for (const int itemId : row->_includeItems) ++row->_includeItemsCount.GetOrAdd(itemId);
}

OrderedMap<int, Shared<SetItemData>> DesignSetItemData::MakeSetItemData() const {
    const auto set = MakeShared<SetItemData>();
    // Fetched by id to get the table's shared row, so the set must already be indexed.
    set->_designSetItem = TableOf<DesignSetItem>().GetData(_id);
    return {{_id, set}};
}
