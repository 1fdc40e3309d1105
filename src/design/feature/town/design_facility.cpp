/*
 * Loads the town's buildings and sorts each row into several indexes at once, so that later
 * lookups need not scan the table. The row is keyed by its id inside each index; the outer key is
 * the build type, grade, production type or reward item.
 */
#include "design/feature/town/design_facility.h"

REGISTER_TABLE(DesignFacility);

void DesignFacility::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Int("type");
    row._productionType = node.Int("productionType");
    row._name = node.TextId("name");
    row._getMoney = node.Int("getMoney");
    // The build type comes from the column canBuild; no column called buildType is read.
    row._buildType = node.Enum<Data::BuildType>("canBuild");
    row._order = node.Int("order");
    row._buildItemPrice = node.Amounts("needItemType", "needItemValue", Repeats::Replace, "DesignItem");
    row._canMaxBuild = node.Int("canMaxBuild");
    row._needTownGrade = node.Ref("needTownGrade", "DesignTown");
    row._needIndustry = node.Ref("needIndustry", "DesignIndustry");
    row._canDemolish = node.Bool("canDemolish");
    row._description = node.TextId("description");
    row._rewardTurn = node.Int("rewardTurn");
    row._rewardItemType = node.Ref("rewardItemType", "DesignItem");
    row._rewardItemValue = node.Int("rewardItemValue");
    row._limitCount = node.Int("limitCount");
    row._skillId = node.Ref("skillId", "DesignSkill");
    row._needAdventurer =
        node.Amounts("needAdventurerType", "needAdventurerValue", Repeats::Replace, "DesignAdventurer");
}

void DesignFacility::IndexRow(const Row& row) {
    _dicDesignFacility.Add(row->_index, row);
    _dicDesignFacilityByBuildType.GetOrAdd(row->_buildType).Add(row->_index, row);
    _dicDesignFacilityByGrade.GetOrAdd(row->_needTownGrade).Add(row->_index, row);
    // DesignProduction::GlobalCalcData reads this index to find the buildings that can make a
    // recipe.
    _dicDesignFacilityByProductionType.GetOrAdd(row->_productionType).Add(row->_index, row);
    // Buildings without a reward item stay out, so the index has no entry under 0.
    if (row->_rewardItemType > 0)
        _dicDesignFacilityFromItemIdToFacilityList.GetOrAdd(row->_rewardItemType).Add(row->_index, row);
    // Counts rows of the table, not buildings that stand in a town.
    if (row->_type == Data::kProfitType) ++_cntProfitFacility;
}
