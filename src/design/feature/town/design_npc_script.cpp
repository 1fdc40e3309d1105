/*
 * Loads the lines of advisers, keyed by id and by group.
 */
#include "design/feature/town/design_npc_script.h"

REGISTER_TABLE(DesignNpcScript);

void DesignNpcScript::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._group = node.Int("group");
    row._seed = node.Int("seed");
    row._script = node.TextId("script");
    row._skin = node.Text("skin");
    row._animation = node.Text("animation");
}

void DesignNpcScript::IndexRow(const Row& row) {
    _dicNpcScript.Add(row->_id, row);
    // Rows of one group keep the order in which they are indexed.
    _dicNpcScriptFromGroup.GetOrAdd(row->_group).Add(row);
}
