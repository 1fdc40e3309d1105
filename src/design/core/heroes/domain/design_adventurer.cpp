/*
 * Reads visitor rows and indexes each by id, then again under every facility type in its demand
 * list, so one row can sit in several groups.
 */
#include "design/core/heroes/domain/design_adventurer.h"

REGISTER_TABLE(DesignAdventurer);

void DesignAdventurer::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._demandFacilityList = node.Amounts("demandFacilityType", "demandFacilityValue", Repeats::Replace);
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignAdventurer::IndexRow(const Row& row) {
    _dicDesignAdventurer.Add(row->_index, row);
    // A visitor that demands nothing joins no group.
    for (const auto& [facilityType, amount] : row->_demandFacilityList)
        _dicDesignAdventurerEachFacility.GetOrAdd(facilityType).push_back(row);
}
