#include "design/feature/story/design_scenario_tap.h"

REGISTER_TABLE(DesignScenarioTap);

void DesignScenarioTap::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._tabName = node.TextId("tabName");
    row._group = node.Int("group");
    row._groupName = node.TextId("groupName");
}
