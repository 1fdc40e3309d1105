#pragma once

#include "design/table.h"

/// The items that one industry level costs.
struct DesignIndustryPromotionData {
    int _type = 0;
    int _level = 0;
    List<int> _itemType;
    List<int> _itemValue;
    /// Level to item to count, for the whole type. Only the first row of a type holds it.
    OrderedMap<int, OrderedMap<int, int>> _promotionItemList;
};

class DesignIndustryPromotion : public Table<DesignIndustryPromotionData> {
public:
    /// The first row of each type.
    Index<> _dicDesignIndustryPromotion;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
