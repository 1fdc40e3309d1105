/*
 * Reads the relic yields of each relic type and works out which dungeons can produce each item.
 */
#include "design/feature/dungeon/design_relic_type.h"

#include "design/feature/dungeon/design_dungeon.h"

REGISTER_TABLE(DesignRelicType);

void DesignRelicType::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("type");
    row._name = node.TextId("name");
    row._description = node.TextId("description");
    row._relicList = ReadDungeonYields(node, "needRelicStat");
}

void DesignRelicType::IndexRow(const Row& row) { _dicDesignRelicType.Add(row->_index, row); }

// Needs the dungeon table's relic type lookup to be filled first. Clearing the result lets a
// second run start afresh, and an item found under several relic types gathers the dungeons of all
// of them.
void DesignRelicType::GlobalCalcData() {
    const auto& dungeonsByType = TableOf<DesignDungeon>()._dicDesignDungeonFromRelicType;
    _dicDesignRelicTypeFromItemIdToDungeonList.Clear();
    for (const Row& row : _rows)
        IndexYieldSources(_dicDesignRelicTypeFromItemIdToDungeonList, row->_relicList,
                          FindOrNone(dungeonsByType, row->_index), &DesignDungeonData::_relic,
                          &DesignDungeonData::_growRelic);
}
