/*
 * Reads the event shop's tab rows and indexes them by id, with `saleType` read as a reference to
 * an item.
 */
#include "design/core/shop/design_shop_event_list.h"

REGISTER_TABLE(DesignShopEventList);

void DesignShopEventList::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._shopCategory = node.Int("shopCategory");
    row._order = node.Int("order");
    row._saleType = node.Ref("saleType", "DesignItem");
    row._tabName = node.TextId("name");
}

void DesignShopEventList::IndexRow(const Row& row) { _designShopEventList.Add(row->_id, row); }
