/*
 * Loads country rows, each a name text id with folder, atlas and image names, and keys them by id.
 */
#include "design/core/heroes/domain/design_country.h"

REGISTER_TABLE(DesignCountry);

void DesignCountry::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignCountry::IndexRow(const Row& row) { _country.Add(row->_id, row); }
