/*
 * Reads the kinds of terrain, with their name, exploration penalty and picture, and indexes them
 * by type.
 */
#include "design/feature/world/design_world_type.h"

REGISTER_TABLE(DesignWorldType);

void DesignWorldType::ReadRow(const RowReader& node, Data& row) {
    row._type = node.Int("type");
    row._name = node.TextId("name");
    row._explorePenalty = node.Int("explorePenalty");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignWorldType::IndexRow(const Row& row) { _dicDesignWorldType.Add(row->_type, row); }
