/*
 * Declares the resource type rows, a lookup by type, and a lookup from item to dungeons that
 * `GlobalCalcData` rebuilds from the rows of this table and the dungeon table.
 */
#pragma once

#include "design/feature/dungeon/dungeon_yield.h"
#include "design/table.h"

/// The resources that the dungeons of one type produce.
struct DesignResourceTypeData {
    int _index = 0;
    int _name = 0;
    int _description = 0;
    DungeonYields _resourceList;
};

class DesignResourceType : public Table<DesignResourceTypeData> {
public:
    void GlobalCalcData() override;

    Index<> _dicDesignResourceType;
    OrderedMap<int, DungeonsById> _dicDesignResourceTypeFromItemIdToDungeonList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
