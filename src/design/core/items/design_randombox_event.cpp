/*
 * Loads the periods in which groups of boxes are offered, with their reset rule, and indexes them
 * by the id that boxes refer to.
 */
#include "design/core/items/design_randombox_event.h"

REGISTER_TABLE(DesignRandomboxEvent);

void DesignRandomboxEvent::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._startDate = node.Date("startDate");
    row._endDate = node.Date("endDate");
    row._resetType = node.Int("resetType");
}

void DesignRandomboxEvent::IndexRow(const Row& row) { _randomboxEventList.Add(row->_id, row); }
