/*
 * Loads the supply bands of facilities, with their names and two sets of pictures.
 */
#include "design/feature/town/design_facility_state.h"

REGISTER_TABLE(DesignFacilityState);

void DesignFacilityState::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._minPercentage = node.Double("minPercentage");
    row._maxPercentage = node.Double("maxPercentage");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._stateFolder = node.Text("stateFolder");
    row._stateAtlas = node.Text("stateAtlas");
    row._stateImage = node.Text("stateImage");
}

// The key is the id of the band, not its percentages, so finding the band of a ratio means
// comparing it with both ends of the rows.
void DesignFacilityState::IndexRow(const Row& row) { _dicDesignFacilityState.Add(row->_index, row); }
