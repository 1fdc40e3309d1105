/*
 * Loads the map tiles, indexes them by id, by world and by guard post, and then hands each city's
 * id to its world. That last step looks up rows of another table, so it waits for GlobalCalcData.
 */
#include "design/feature/other_world/design_other_world_tile.h"

#include "design/feature/other_world/design_other_world.h"

REGISTER_TABLE(DesignOtherWorldTile);

void DesignOtherWorldTile::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("tileId");
    row._otherWorldId = node.Ref("worldId", "DesignOtherWorld");
    row._name = node.TextId("name");
    row._tileType = node.Enum<Data::TileType>("tileType");
    row._tileValue = node.Int("tileTypeValue");
    row._type = node.Ref("type", "DesignWorldType.type");
    row._defenseMonsterList = node.Refs("defenseMonster", "DesignMonster");
}

void DesignOtherWorldTile::IndexRow(const Row& row) {
    _dicDesignOtherWorldTileList.Add(row->_id, row);
    _dicDesignOtherWorldTileListFromWorldId.GetOrAdd(row->_otherWorldId).Add(row);
    // The tile value is a post id only on this type; without the check, the tile of city 3 would
    // be listed under guard post 3.
    if (row->_tileType == Data::TileType::GuardPost)
        _dicDesignOtherWorldTileListFromGuardPostIdToOtherWorldTileList.GetOrAdd(row->_tileValue).TryAdd(row->_id, row);
}

void DesignOtherWorldTile::GlobalCalcData() {
    for (const Row& tile : _rows) {
        if (tile->_tileType != Data::TileType::City) continue;
        // Writes into the world's own row. If a world had two City tiles, the later one would win;
        // a tile whose world is not found is passed over.
        if (const Shared<DesignOtherWorldData> world = getOtherWorld(tile->_otherWorldId))
            world->_cityID = tile->_tileValue;
    }
}

Shared<DesignOtherWorldData> DesignOtherWorldTile::getOtherWorld(int id) {
    return FindOrLog(TableOf<DesignOtherWorld>()._dicDesignOtherWorldList, id);
}
