/*
 * Reads the monster line-ups, five places to a row, and files them by row id.
 */
#include "design/core/monsters/design_monster_party.h"

REGISTER_TABLE(DesignMonsterParty);

void DesignMonsterParty::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._partyId = node.Int("partyId");
    row._seed = node.Int("seed");
    row._monster1 = node.Ref("monster1", "DesignMonster");
    row._monster2 = node.Ref("monster2", "DesignMonster");
    row._monster3 = node.Ref("monster3", "DesignMonster");
    row._monster4 = node.Ref("monster4", "DesignMonster");
    row._monster5 = node.Ref("monster5", "DesignMonster");
}

// Keyed by `_id`, not `_partyId`, so collecting the line-ups of one party takes a walk over the
// entries.
void DesignMonsterParty::IndexRow(const Row& row) { _designMonsterPartyList.Add(row->_id, row); }
