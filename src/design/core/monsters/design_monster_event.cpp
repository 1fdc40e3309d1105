/*
 * Reads the event periods; `eventGroup` refers to the `group` column of DesignMonsterEventGroup,
 * not to its row id.
 */
#include "design/core/monsters/design_monster_event.h"

REGISTER_TABLE(DesignMonsterEvent);

void DesignMonsterEvent::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._eventGroup = node.Ref("eventGroup", "DesignMonsterEventGroup.group");
    row._startDate = node.Date("startDate");
    row._endDate = node.Date("endDate");
}
