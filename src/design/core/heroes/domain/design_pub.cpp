/*
 * Loads tavern rows keyed by id, not by level; the gacha reference names the groupId column, since
 * several rows share a group.
 */
#include "design/core/heroes/domain/design_pub.h"

REGISTER_TABLE(DesignPub);

void DesignPub::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._level = node.Int("level");
    row._slot = node.Int("slot");
    row._resetTime = node.Int("resetTime");
    row._gachaGroupId = node.Ref("gachaGroupId", "DesignCharacterGachaGroup.groupId");
}

void DesignPub::IndexRow(const Row& row) { _dicDesignPub.Add(row->_index, row); }
