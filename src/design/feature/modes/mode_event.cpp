/*
 * Reads the columns shared by tower and fragment events and works out which dates apply at a given
 * moment. A scheduled period takes precedence over the event's own dates.
 */
#include "design/feature/modes/mode_event.h"

#include "design/feature/modes/design_schedule_dimension.h"
#include "design/feature/modes/time_window.h"
#include "design/table_manager.h"

void ModeEvent::ReadModeEvent(const RowReader& node) {
    _eventID = node.Int("id");
    _needItemType = node.Ref("needItemType", "DesignItem");
    _name = node.TextId("name");
    _startDate = node.Date("startDate");
    _endDate = node.Date("endDate");
    _folder = node.Text("folder");
    _image = node.Text("image");
    _entrancePrefabName = node.Text("entrancePrefabName");
}

DateTime ModeEvent::GetStartDate(DateTime now) const {
    // The event id is the only key, so a tower and a fragment event with the same id share its
    // periods.
    const auto period = TableOf<DesignScheduleDimension>().FindContentsId(_eventID, now);
    return period ? period->_startDate : _startDate;
}

DateTime ModeEvent::GetEndDate(DateTime now) const {
    const auto period = TableOf<DesignScheduleDimension>().FindContentsId(_eventID, now);
    return period ? period->_endDate : _endDate;
}

// One moment serves both lookups and the comparison, so start and end come from the same period.
// With own dates on days 1 to 10 and a period on days 20 to 25, day 22 is inside and day 12 is
// not.
bool ModeEvent::IsInWindow(DateTime now) const { return IsNowWithin(GetStartDate(now), GetEndDate(now), now); }

Shared<DesignItemData> ModeEvent::GetNeedItem() const { return Tables().GetDesignItem(_needItemType); }
