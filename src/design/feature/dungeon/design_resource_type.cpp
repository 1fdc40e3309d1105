/*
 * Reads the resource yields of each resource type and works out which dungeons can produce each
 * item.
 */
#include "design/feature/dungeon/design_resource_type.h"

#include "design/feature/dungeon/design_dungeon.h"

REGISTER_TABLE(DesignResourceType);

void DesignResourceType::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("type");
    row._name = node.TextId("name");
    row._description = node.TextId("description");
    row._resourceList = ReadDungeonYields(node, "needResourceStat");
}

void DesignResourceType::IndexRow(const Row& row) { _dicDesignResourceType.Add(row->_index, row); }

// Runs after the dungeons have been grouped by resource type. A type that no grouped dungeon uses
// adds nothing, and the member pointers make the shared helper compare resource values instead of
// relic values.
void DesignResourceType::GlobalCalcData() {
    const auto& dungeonsByType = TableOf<DesignDungeon>()._dicDesignDungeonFromResourceType;
    _dicDesignResourceTypeFromItemIdToDungeonList.Clear();
    for (const Row& row : _rows)
        IndexYieldSources(_dicDesignResourceTypeFromItemIdToDungeonList, row->_resourceList,
                          FindOrNone(dungeonsByType, row->_index), &DesignDungeonData::_resource,
                          &DesignDungeonData::_growResource);
}
