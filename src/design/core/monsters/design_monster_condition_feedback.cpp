/*
 * Fills the feedback rows column by column; the class adds no index, so the rows are found by
 * walking the table.
 */
#include "design/core/monsters/design_monster_condition_feedback.h"

REGISTER_TABLE(DesignMonsterConditionFeedback);

void DesignMonsterConditionFeedback::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._range = node.Int("rangeValue");
    row._value = node.Int("feedbackValue");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}
