/*
 * Loads the periods of the buff groups and finds the one that contains the current time.
 */
#include "design/feature/modes/design_dimension_buff_schedule.h"

#include "design/feature/modes/time_window.h"

REGISTER_TABLE(DesignDimensionBuffSchedule);

void DesignDimensionBuffSchedule::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    // A row without a start date counts as already begun, and one without an end date stays open.
    row._startDate = node.Date("startDate", DateTime());
    row._endDate = node.Date("endDate", DateTime::MaxValue());
    row._buffGroup = node.Int("buffGroup");
}

void DesignDimensionBuffSchedule::IndexRow(const Row& row) { _dic.Add(row->_id, row); }

DesignDimensionBuffSchedule::Row DesignDimensionBuffSchedule::FindBuffSchedule() const {
    // If periods overlap, the first match in row order is returned.
    return FirstRow(_rows, [](const Data& period) { return IsNowWithin(period._startDate, period._endDate); });
}
