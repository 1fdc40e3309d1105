/*
 * Registers two tables of event tokens that share one row reader, defined on their base.
 */
#include "design/core/events/design_adjust.h"

REGISTER_TABLE(DesignAdjustFirstTimeExperience);
REGISTER_TABLE(DesignAdjustRetention);

void DesignAdjustBase::ReadRow(const RowReader& node, Data& row) {
    row._key = node.Text("key");
    row._value = node.Text("event");
}
