/*
 * Reads the named condition ranges and indexes them by id, not by percentage, so finding the state
 * for a given percentage means comparing it with the bounds of the rows.
 */
#include "design/feature/dungeon/design_dungeon_state.h"

REGISTER_TABLE(DesignDungeonState);

void DesignDungeonState::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._minPercent = node.Int("minPercentage");
    row._maxPercent = node.Int("maxPercentage");
    row._name = node.TextId("name");
    row._desctiption = node.TextId("description");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._visitItemCount = node.Int("visitItemCount");
}

void DesignDungeonState::IndexRow(const Row& row) { _dicDesignDungeonState.Add(row->_index, row); }
