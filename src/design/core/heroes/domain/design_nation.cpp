/*
 * Loads nation rows, each a name text id with folder, atlas and image names, and keys them by id.
 */
#include "design/core/heroes/domain/design_nation.h"

REGISTER_TABLE(DesignNation);

void DesignNation::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignNation::IndexRow(const Row& row) { _dicDesignNation.Add(row->_index, row); }
