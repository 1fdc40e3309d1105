/*
 * Reads the merchant's offers, each an item amount and the item amount asked for it, and files
 * them by id.
 */
#include "design/core/shop/design_general_store.h"

REGISTER_TABLE(DesignGeneralStore);

void DesignGeneralStore::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._honor = node.Short("honor");
    row._seed = node.Int("seed");
    row._itemType = node.Ref("itemType", "DesignItem");
    row._itemValue = node.Int("itemValue");
    // The price names an item too, so it is not tied to one currency.
    row._needItemType = node.Ref("needItemType", "DesignItem");
    row._needItemValue = node.Int("needItemValue");
}

void DesignGeneralStore::IndexRow(const Row& row) { _dicDesignGeneralStore.Add(row->_index, row); }
