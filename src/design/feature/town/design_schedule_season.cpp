/*
 * Loads the seasons, each with a name and an icon, and makes them available by id.
 */
#include "design/feature/town/design_schedule_season.h"

REGISTER_TABLE(DesignScheduleSeason);

void DesignScheduleSeason::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._iconFolder = node.Text("iconFolder");
    row._iconAtlas = node.Text("iconAtlas");
    row._icon = node.Text("icon");
}

void DesignScheduleSeason::IndexRow(const Row& row) { _dicDesignScheduleSeason.Add(row->_index, row); }
