/*
 * Loads the tutorial steps, with the dialogue columns read by the shared base, and indexes them by
 * group and step number.
 */
#include "design/feature/story/design_tutorial.h"

REGISTER_TABLE(DesignTutorial);

void DesignTutorial::ReadRow(const RowReader& node, Data& row) {
    row.ReadDialogueStep(node, "tutorialGroup");
    row._tabOrder = node.Ref("tabOrder", "DesignScenarioTap.group");
    row._webviewLink = node.Text("webviewLink");
}

void DesignTutorial::IndexRow(const Row& row) { _dicDesignTutorial.GetOrAdd(row->_group).Add(row->_step, row); }
