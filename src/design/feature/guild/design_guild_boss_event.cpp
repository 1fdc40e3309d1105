/*
 * Loads the time windows of guild-boss events by id. Both ends are parsed under the same date
 * rule, so Holds compares values read alike.
 */
#include "design/feature/guild/design_guild_boss_event.h"

REGISTER_TABLE(DesignGuildBossEvent);

void DesignGuildBossEvent::ReadRow(const RowReader& node, Data& row) {
    row._idx = node.Int("id");
    row._startTime = node.DashedDate("startDate", DashedPieces::AtLeastFive);
    row._endTime = node.DashedDate("endDate", DashedPieces::AtLeastFive);
    row._langId = node.TextId("name");
}

void DesignGuildBossEvent::IndexRow(const Row& row) { _dicGuildBossEvent.Add(row->_idx, row); }
