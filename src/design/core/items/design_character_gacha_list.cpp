/*
 * Loads hero gacha offers, each with its sale period, price and pull count, and keys them by id.
 * The group reference names the groupId column, so it stands for a set of heroes and not for one
 * row.
 */
#include "design/core/items/design_character_gacha_list.h"

REGISTER_TABLE(DesignCharacterGachaList);

void DesignCharacterGachaList::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._startTime = node.Date("startTime");
    row._endTime = node.Date("endTime");
    row._saleType = node.Int("saleType");
    row._price = node.Int("price");
    row._name = node.TextId("name");
    row._gachaGroupId = node.Ref("gachaGroupId", "DesignCharacterGachaGroup.groupId");
    row._gachaCount = node.Int("gachaCount");
    row._limitCount = node.Int("limitCount");
}

void DesignCharacterGachaList::IndexRow(const Row& row) { _dicDesignCharacterGacha.Add(row->_index, row); }
