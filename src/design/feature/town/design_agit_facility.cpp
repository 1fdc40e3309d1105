/*
 * Reads the buildings of the guild hall and keys them by id.
 */
#include "design/feature/town/design_agit_facility.h"

REGISTER_TABLE(DesignAgitFacility);

void DesignAgitFacility::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._canBuild = node.Int("canBuild");
    row._needItemValue = node.Int("needItemValue");
    row._needJobStat = node.Int("needJobStat");
    row._workCompleteTime = node.Int("workCompleteTime");
    // The list is positional: grade, type and detail type, in that order, so the values must not
    // be sorted or made unique.
    row._needToolItemType = node.Ints("needToolItemType");
    // The type and value columns combine into one map of item id to amount, so an item has a
    // single amount even when it is listed twice.
    row._needBuildItem = node.Amounts("needBuildItemType", "needBuildItemValue", Repeats::Replace, "DesignItem");
    row._canMaxBuild = node.Int("canMaxBuild");
    row._needTownGrade = node.Ref("needTownGrade", "DesignTown");
    row._facilityActivationTime = node.Int("facilityActivationTime");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._description = node.TextId("description");
    row._skillId = node.Ref("skillId", "DesignSkill");
    row._order = node.Int("order");
}

void DesignAgitFacility::IndexRow(const Row& row) { _designAgitFacility.Add(row->_id, row); }
