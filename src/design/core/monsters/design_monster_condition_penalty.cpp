/*
 * Reads the condition levels, each with three sets of art and a penalty, and files them by id. The
 * day columns of DesignMonsterCondition refer to these rows.
 */
#include "design/core/monsters/design_monster_condition_penalty.h"

REGISTER_TABLE(DesignMonsterConditionPenalty);

void DesignMonsterConditionPenalty::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._outlineFolder = node.Text("outlineFolder");
    row._outlineAtlas = node.Text("outlineAtlas");
    // `getCard()` hands out this image name, not `_image`.
    row._outlineImage = node.Text("outlineImage");
    row._tabFolder = node.Text("tabFolder");
    row._tabAtlas = node.Text("tabAtlas");
    row._tabImage = node.Text("tabImage");
    row._penalty = node.Int("penalty");
    row._name = node.TextId("name");
}

void DesignMonsterConditionPenalty::IndexRow(const Row& row) {
    _dicDesignMonsterConditionPenalty.Add(row->_index, row);
}
