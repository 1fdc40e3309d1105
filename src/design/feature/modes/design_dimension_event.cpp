/*
 * Loads the tower events, starting with the columns they share with fragment events and adding the
 * tower's own type, artwork and entry conditions. Rows are filed by event id.
 */
#include "design/feature/modes/design_dimension_event.h"

REGISTER_TABLE(DesignDimensionEvent);

void DesignDimensionEvent::ReadRow(const RowReader& node, Data& row) {
    // Fills _eventID, the key that IndexRow uses, along with the event's own dates.
    row.ReadModeEvent(node);
    row._eventType = node.Enum<Data::EventType>("eventType");
    row._subName = node.TextId("subName");
    row._atlas = node.Text("atlas");
    row._iconFolder = node.Text("iconFolder");
    row._iconAtlas = node.Text("iconAtlas");
    row._iconImage = node.Text("iconImage");
    row._floorFolder = node.Text("floorFolder");
    row._floorAtlas = node.Text("floorAtlas");
    row._floorImage = node.Text("floorImage");
    row._topImage = node.Text("topImage");
    row._bottomImage = node.Text("bottomImage");
    row._startCondition = ReadStartConditions(node);
}

void DesignDimensionEvent::IndexRow(const Row& row) { _dicDesignDimensionEvent.Add(row->_eventID, row); }
