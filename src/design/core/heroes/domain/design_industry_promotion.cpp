/*
 * Loads the item cost of each industry level and gathers the costs of a whole type in the map of
 * that type's first row.
 */
#include "design/core/heroes/domain/design_industry_promotion.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignIndustryPromotion);

void DesignIndustryPromotion::ReadRow(const RowReader& node, Data& row) {
    row._type = node.Int("type");
    row._level = node.Int("grade");
    row._itemType = StrictInts(node, "itemType");
    // Only the counts at the positions of the items are read; any beyond them are left as they are.
    const List<std::string> counts = Split(node.Text("itemValue"), ',');
    // A row without items, or with fewer counts than items, stops the load here, so the loop below
    // cannot run past the counts.
    if (row._itemType.empty() || counts.Count() < row._itemType.Count())
        throw Error("An industry level needs items, each with a count");
    for (int i = 0; i < row._itemType.Count(); ++i) row._itemValue.push_back(ParseInt(counts[i]));
}

void DesignIndustryPromotion::IndexRow(const Row& row) {
    // This must come before the lookup below, which relies on the type having a row; later rows of
    // the type leave the first in place.
    _dicDesignIndustryPromotion.TryAdd(row->_type, row);
    OrderedMap<int, int>& cost =
        _dicDesignIndustryPromotion.GetOrAdd(row->_type)->_promotionItemList.GetOrAdd(row->_level);
    for (int i = 0; i < row->_itemType.Count(); ++i) cost.Add(row->_itemType[i], row->_itemValue[i]);
}
