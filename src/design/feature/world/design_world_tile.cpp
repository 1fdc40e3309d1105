/*
 * Reads where to find the picture of each tile of the fragment world and indexes the rows by id.
 */
#include "design/feature/world/design_world_tile.h"

REGISTER_TABLE(DesignWorldTile);

void DesignWorldTile::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignWorldTile::IndexRow(const Row& row) { _dicDesignWorldTile.Add(row->_id, row); }
