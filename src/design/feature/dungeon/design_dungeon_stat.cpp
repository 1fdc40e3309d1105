/*
 * Reads the star rating steps and groups them by dungeon value, each group keeping the order of
 * the rows.
 */
#include "design/feature/dungeon/design_dungeon_stat.h"

REGISTER_TABLE(DesignDungeonStat);

void DesignDungeonStat::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._statType = node.Enum<Data::StatType>("type");
    row._star = node.Int("star");
    row._value = node.Int("value");
}

void DesignDungeonStat::IndexRow(const Row& row) { _dicDesignDungeonStat.GetOrAdd(row->_statType).Add(row); }
