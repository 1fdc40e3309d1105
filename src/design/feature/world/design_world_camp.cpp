/*
 * Reads the kinds of camp, with their building costs, lifetime and pictures, and indexes them by
 * id.
 */
#include "design/feature/world/design_world_camp.h"

REGISTER_TABLE(DesignWorldCamp);

void DesignWorldCamp::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._description = node.TextId("description");
    row._campGrade = node.Int("campGrade");
    // CheckWorldGroup tests against this list; left empty or holding 0, it allows the camp in
    // every region.
    row._buildWorldGroup = node.GetSplitList<int>("buildWorldGroup");
    row._buildPriceType = node.Ref("buildPriceType", "DesignItem");
    row._buildPrice = node.Int("buildPrice");
    row._lifeTime = node.Int("lifeTime");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._needExploreStat = node.Int("needExploreStat");
}

void DesignWorldCamp::IndexRow(const Row& row) { _dicDesignWorldCamp.Add(row->_id, row); }
