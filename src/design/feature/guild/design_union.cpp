/*
 * Loads the unions, with the condition, the two progress values and the two pictures of each, and
 * files them by id.
 */
#include "design/feature/guild/design_union.h"

REGISTER_TABLE(DesignUnion);

void DesignUnion::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._needCondition = node.Enum<Data::Condition>("needCondition");
    row._needShowValue = node.Int("needShowValue");
    row._needValue = node.Int("needValue");
    row._needConditionDescription = node.TextId("needConditionDescription");
    row._name = node.TextId("name");
    row._description = node.TextId("description");
    row._needConditionTarget = node.Int("needConditionTarget");
    // The column may hold -1, which becomes 0 so that readers have one value for no target to
    // test. Other values pass unchanged.
    if (row._needConditionTarget == -1) row._needConditionTarget = 0;
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._folder2 = node.Text("folder2");
    row._atlas2 = node.Text("atlas2");
    row._image2 = node.Text("image2");
    row._type = node.Int("type");
}

void DesignUnion::IndexRow(const Row& row) { _dicDesignUnion.Add(row->_id, row); }
