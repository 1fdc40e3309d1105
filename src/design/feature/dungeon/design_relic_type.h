/*
 * Declares the relic type rows and two lookups: one by type, filled as rows are indexed, and one
 * from item to dungeons, which depends on the dungeon table.
 */
#pragma once

#include "design/feature/dungeon/dungeon_yield.h"
#include "design/table.h"

/// The relics that the dungeons of one type produce.
struct DesignRelicTypeData {
    int _index = 0;
    int _name = 0;
    int _description = 0;
    DungeonYields _relicList;
};

class DesignRelicType : public Table<DesignRelicTypeData> {
public:
    void GlobalCalcData() override;

    Index<> _dicDesignRelicType;
    OrderedMap<int, DungeonsById> _dicDesignRelicTypeFromItemIdToDungeonList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
