/*
 * Loads attributes keyed by the "id" column; the win and lose columns refer back to rows of this
 * same table, so attributes form a graph by id.
 */
#include "design/core/battle/design_attribute.h"

REGISTER_TABLE(DesignAttribute);

void DesignAttribute::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._winAttribute = node.Ref("winAttribute", "DesignAttribute");
    row._loseAttribute = node.Ref("loseAttribute", "DesignAttribute");
}

void DesignAttribute::IndexRow(const Row& row) { _dicDesignAttribute.Add(row->_index, row); }
