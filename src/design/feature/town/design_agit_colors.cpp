/*
 * Fills the table of emblem pictures, keyed by id, and notes the lowest id of each layer along the
 * way.
 */
#include "design/feature/town/design_agit_colors.h"

REGISTER_TABLE(DesignAgitColors);

void DesignAgitColors::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._type = node.Enum<Data::Type>("type");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignAgitColors::IndexRow(const Row& row) {
    _designAgitColors.Add(row->_id, row);
    // Taking the minimum makes row order irrelevant: ids 7, 3 and 5 leave 3. A layer without rows
    // keeps kNoPart.
    if (row->_type == EmblemPart::Look) _firstAgitColorLook = std::min(_firstAgitColorLook, row->_id);
    if (row->_type == EmblemPart::Pattern) _firstAgitColorPattern = std::min(_firstAgitColorPattern, row->_id);
    if (row->_type == EmblemPart::COA) _firstAgitColorCOA = std::min(_firstAgitColorCOA, row->_id);
}
