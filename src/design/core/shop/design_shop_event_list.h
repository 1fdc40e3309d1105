#pragma once

#include "design/table.h"

struct DesignShopEventListData {
    int _id = 0;
    int _shopCategory = 0;
    int _order = 0;
    /// The currency whose holding the tab shows.
    int _saleType = 0;
    int _tabName = 0;
};

/// The tabs of the event shop.
class DesignShopEventList : public Table<DesignShopEventListData> {
public:
    Index<> _designShopEventList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
