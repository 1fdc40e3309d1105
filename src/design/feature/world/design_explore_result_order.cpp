/*
 * Reads the orders in which kinds of find are tried and indexes them by id.
 */
#include "design/feature/world/design_explore_result_order.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignExploreResultOrder);

void DesignExploreResultOrder::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._seed = node.Int("seed");
    row._exploreResultOrder = StrictInts(node, "exploreResultOrder");
    // An order with no entries fails here, so an indexed row has at least one.
    if (row._exploreResultOrder.empty()) throw Error("exploreResultOrder is missing");
}

void DesignExploreResultOrder::IndexRow(const Row& row) { _designExploreResultOrderList.Add(row->_id, row); }
