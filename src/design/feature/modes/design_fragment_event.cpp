/*
 * Loads the fragment events, filed by id, and fetches an event's tiles through the table manager
 * on each call instead of storing them.
 */
#include "design/feature/modes/design_fragment_event.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignFragmentEvent);

void DesignFragmentEvent::ReadRow(const RowReader& node, Data& row) {
    row.ReadModeEvent(node);
    row._eventType = node.Enum<Data::EventType>("eventType");
}

void DesignFragmentEvent::IndexRow(const Row& row) { _dicDesignFragmentEvent.Add(row->_eventID, row); }

List<Shared<DesignFragmentData>> DesignFragmentEventData::GetFragmentList() const {
    return Tables().GetFragmentList(_eventID);
}
