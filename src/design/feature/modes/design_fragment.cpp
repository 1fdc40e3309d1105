/*
 * Loads the map tiles of the fragment events and files them by id, by event and stage, and by the
 * stages that open them. ReadStoryStage supplies the id and stage number that these indexes rely
 * on.
 */
#include "design/feature/modes/design_fragment.h"

#include "design/core/column_lists.h"
#include "design/table_manager.h"

REGISTER_TABLE(DesignFragment);

void DesignFragment::ReadRow(const RowReader& node, Data& row) {
    row.ReadStoryStage(node);
    row._eventID = node.Ref("type", "DesignFragmentEvent");
    row._openStage = ParseEach(node, "openStage", &ParseInteger<std::int16_t>);
    row._hiddenStage = ParseEach(node, "hidden", &ParseInteger<std::int16_t>);
    // Zeros are dropped so that they don't count as a stage to reach. The opening list keeps its
    // zeros.
    row._hiddenStage.RemoveIf([](std::int16_t stage) { return stage == 0; });
    row._stageType = node.Enum<Data::StageType>("stageType");
    row._tileResourceID = node.Ref("tileId", "DesignWorldTile");
    row._posX = node.Int("x");
    row._posY = node.Int("y");
    row._artifactId = node.Int("artifactId");
}

void DesignFragment::IndexRow(const Row& row) {
    _dicDesignFragment.Add(row->_id, row);
    _dicDesignFragmentFromEventID.GetOrAdd(row->_eventID).TryAdd(row->_stage, row);
    // Turns the column around: if stage 7 lists openers 3 and 5, then 7 is added to the lists of
    // both 3 and 5 within its event.
    for (const std::int16_t opener : row->_openStage)
        _dicDesignFragmentOpenList.GetOrAdd(row->_eventID).GetOrAdd(opener).Add(row->_stage);
}

Shared<DesignFragmentEventData> DesignFragmentData::GetFragmentEvent() const {
    return Tables().GetFragmentEvent(_eventID);
}
