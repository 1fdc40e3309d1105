/*
 * Reads the advert kinds with their order and daily count, and indexes the rows by name.
 */
#include "design/core/events/design_ads.h"

REGISTER_TABLE(DesignAds);

void DesignAds::ReadRow(const RowReader& node, Data& row) {
    row._name = node.Text("name");
    row._order = node.Int("order");
    row._countPerDay = node.Int("countperday");
}

void DesignAds::IndexRow(const Row& row) { _dicAds.Add(row->_name, row); }
