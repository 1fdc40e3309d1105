/*
 * Reads the rumours, indexes them by id and tells whether one applies to an area.
 */
#include "design/feature/world/design_rumor.h"

#include "design/feature/world/design_world.h"

REGISTER_TABLE(DesignRumor);

void DesignRumor::ReadRow(const RowReader& node, Data& row) {
    row._idx = node.Int("id");
    row._type = static_cast<RumorType>(node.Byte("type"));
    row._condition = node.Byte("condition");
    row._conditionTargetList = node.Ints("conditiontarget");
    row._targetList = node.Ints("target");
    row._value = node.Int("value");
    row._languageId = node.TextId("languageID");
    row._event = node.Byte("event");
}

void DesignRumor::IndexRow(const Row& row) { _dicDesignRumor.Add(row->_idx, row); }

bool DesignRumorData::Concerns(const DesignWorldData& area) const {
    // The condition decides what the target list is compared with: terrain types for 1, area ids
    // for 2. With another value the rumour concerns no area.
    if (_condition == kTerrains) return _conditionTargetList.Contains(area._type);
    return _condition == kAreas && _conditionTargetList.Contains(area._index);
}
