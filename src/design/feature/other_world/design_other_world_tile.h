#pragma once

#include "design/table.h"

struct DesignOtherWorldData;

struct DesignOtherWorldTileData {
    enum class TileType { Normal, City, GuardPost };

    int _id = 0;
    int _otherWorldId = 0;
    int _name = 0;
    TileType _tileType{};
    /// The id of the city or guard post that stands here.
    int _tileValue = 0;
    /// The terrain.
    int _type = 0;
    List<int> _defenseMonsterList;
};

/// The tiles of the other worlds' maps.
class DesignOtherWorldTile : public Table<DesignOtherWorldTileData> {
public:
    static Shared<DesignOtherWorldData> getOtherWorld(int id);

    void GlobalCalcData() override;

    Index<> _dicDesignOtherWorldTileList;
    Groups<> _dicDesignOtherWorldTileListFromWorldId;
    Nested<> _dicDesignOtherWorldTileListFromGuardPostIdToOtherWorldTileList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
