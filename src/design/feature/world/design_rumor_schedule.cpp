/*
 * Reads which rumours belong to each day and indexes the rows by that date.
 */
#include "design/feature/world/design_rumor_schedule.h"

REGISTER_TABLE(DesignRumorSchedule);

void DesignRumorSchedule::ReadRow(const RowReader& node, Data& row) {
    row._date = node.Byte("date");
    row._rumorList = node.Refs("rumorId", "DesignRumor");
}

void DesignRumorSchedule::IndexRow(const Row& row) { _dicDesignRumorSchedule.Add(row->_date, row); }
