/*
 * Loads the periods that override event dates and finds the one in force for a given event.
 * Periods are grouped by contents id, since an event can have several.
 */
#include "design/feature/modes/design_schedule_dimension.h"

#include "design/feature/modes/time_window.h"

REGISTER_TABLE(DesignScheduleDimension);

void DesignScheduleDimension::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._startDate = node.Date("startDate", DateTime());
    row._endDate = node.Date("endDate", DateTime::MaxValue());
    row._contentsId = node.Int("contentsId");
}

void DesignScheduleDimension::IndexRow(const Row& row) {
    _dic.Add(row->_id, row);
    _dicContents.GetOrAdd(row->_contentsId).Add(row);
}

DesignScheduleDimension::Row DesignScheduleDimension::FindContentsId(int contentsId, DateTime now) const {
    // An id without periods gives no row. If several periods contain the given time, the first in
    // its group wins.
    return FirstRow(FindOrNone(_dicContents, contentsId),
                    [&](const Data& period) { return IsNowWithin(period._startDate, period._endDate, now); });
}
