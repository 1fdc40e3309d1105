/*
 * Reads the dungeon event rows, whose type and dungeon state are each held in a single byte, and
 * indexes them by id.
 */
#include "design/feature/dungeon/design_dungeon_event.h"

REGISTER_TABLE(DesignDungeonEvent);

void DesignDungeonEvent::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Byte("type");
    row._dungeonState = node.Byte("dungeonState");
    row._actionValue = node.Int("actionValue");
    row._time = node.Int("time");
}

void DesignDungeonEvent::IndexRow(const Row& row) { _dicDesignDungeonEvent.Add(row->_index, row); }
