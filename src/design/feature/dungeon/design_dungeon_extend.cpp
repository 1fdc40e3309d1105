/*
 * Reads what each extend level costs and files the rows by cost type, then by level.
 */
#include "design/feature/dungeon/design_dungeon_extend.h"

REGISTER_TABLE(DesignDungeonExtend);

void DesignDungeonExtend::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Int("type");
    row._level = node.Int("extendLevel");
    row._needItemList = node.Amounts("needItemType", "needItemValue", Repeats::Replace, "DesignItem");
    row._needItemType2 = node.Ref("needItemType2", "DesignItem");
    row._needItemValue2 = node.Int("needItemValue2");
}

// Dungeons sharing a cost type share these rows, so a level must be unique within its type, not
// across the table.
void DesignDungeonExtend::IndexRow(const Row& row) {
    _dicDesignDungeonExtend.GetOrAdd(row->_type).Add(row->_level, row);
}
