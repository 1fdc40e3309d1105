/*
 * Loads the invite sanctums. ReadRow first lets the shared reader fill the sanctum and find-odds
 * columns, then adds the two columns that this table alone declares.
 */
#include "design/feature/essence/design_event_essence_invite.h"

REGISTER_TABLE(DesignEventEssenceInvite);

void DesignEventEssenceInvite::ReadRow(const RowReader& node, Data& row) {
    row.ReadEventSanctum(node);
    // The reference is to a scenario group, not to a single scenario id.
    row._scenarioAfterBattle = node.Ref("scenarioAfterBattle", "DesignScenario.scenarioGroup");
    row._defenseMonsterList = node.Refs("defenseMonster", "DesignMonster");
}

void DesignEventEssenceInvite::IndexRow(const Row& row) { _dicEventEssenceInvite.Add(row->_id, row); }
