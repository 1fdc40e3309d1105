/*
 * Loads the groups of the story book and adds no index of its own. Scenarios and tutorials refer
 * to these rows by the group column, not by id.
 */
#include "design/feature/story/design_scenario_tap.h"

REGISTER_TABLE(DesignScenarioTap);

void DesignScenarioTap::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._tabName = node.TextId("tabName");
    row._group = node.Int("group");
    row._groupName = node.TextId("groupName");
    row._groupImgFolder = node.Text("groupImgFolder");
    row._groupImgAtlas = node.Text("groupImgAtlas");
    row._groupImgImage = node.Text("groupImgName");
    row._type = node.Int("type");
}
