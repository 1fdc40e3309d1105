/*
 * Loads honour awards with their battle type and gap bounds. The index is by id alone and does not
 * group by type or gap.
 */
#include "design/core/heroes/lord/design_honor_point.h"

REGISTER_TABLE(DesignHonorPoint);

void DesignHonorPoint::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Int("type");
    row._pointGapMin = node.Int("pointGapMin");
    row._pointGapMax = node.Int("pointGapMax");
    row._getPoint = node.Int("getPoint");
}

void DesignHonorPoint::IndexRow(const Row& row) { _dicDesignHonorPoint.Add(row->_index, row); }
