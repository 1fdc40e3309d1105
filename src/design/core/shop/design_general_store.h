/*
 * Declares an offer that trades one item amount for another, and the table that finds it by id.
 */
#pragma once

#include "design/table.h"

struct DesignGeneralStoreData {
    int _index = 0;
    std::int16_t _honor = 0;
    int _seed = 0;
    int _itemType = 0;
    int _itemValue = 0;
    // The item to be paid, in the amount `_needItemValue`.
    int _needItemType = 0;
    int _needItemValue = 0;
};

/// The goods of the wandering merchant.
class DesignGeneralStore : public Table<DesignGeneralStoreData> {
public:
    Index<> _dicDesignGeneralStore;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
