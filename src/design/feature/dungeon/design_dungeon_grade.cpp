/*
 * Reads the dungeon grades and indexes them by grade number, the value that dungeon rows refer to;
 * `_maxExtend` also limits the growth counted for yields.
 */
#include "design/feature/dungeon/design_dungeon_grade.h"

REGISTER_TABLE(DesignDungeonGrade);

void DesignDungeonGrade::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("dungeonGrade");
    row._name = node.TextId("name");
    row._maxExtend = node.Int("maxExtend");
    row._nameLabel = node.Text("nameLabel");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignDungeonGrade::IndexRow(const Row& row) { _dicDesignDungeonGrade.Add(row->_index, row); }
