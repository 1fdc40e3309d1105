/*
 * Loads the rows that describe how an essence's product looks: the building sprite, and the
 * folder, atlas and image of its material. ReadRow copies the columns, and IndexRow then files the
 * row under its id.
 */
#include "design/feature/essence/design_essence_production_type.h"

REGISTER_TABLE(DesignEssenceProductionType);

void DesignEssenceProductionType::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._building_sprite = node.Text("building_sprite");
    row._material_folder = node.Text("material_folder");
    row._material_atlas = node.Text("material_atlas");
    row._material_image = node.Text("material_image");
}

void DesignEssenceProductionType::IndexRow(const Row& row) { _designEssenceProductionType.Add(row->_id, row); }
