/*
 * Loads recipes and works out which buildings can make each item. Reading and indexing deal with
 * the recipes alone; GlobalCalcData then joins them with DesignFacility through the production
 * type that both tables carry.
 */
#include "design/feature/town/design_production.h"

#include "design/feature/town/design_facility.h"

REGISTER_TABLE(DesignProduction);

namespace {

// Pairs levels with weights by position: levels 1, 2 and weights 70, 30 give 1 to 70 and 2 to 30.
// Surplus weights are ignored, while too few stop the load with an error.
OrderedMap<int, int> CalcLuckEnchant(const RowReader& node) {
    OrderedMap<int, int> odds;
    const List<int> levels = node.Ints("luckyEnchant");
    if (levels.empty()) return odds;
    const List<int> weights = node.Ints("luckySeed");
    if (weights.Count() < levels.Count()) throw Error("luckySeed is shorter than luckyEnchant");
    for (int i = 0; i < levels.Count(); ++i) odds.Add(levels[i], weights[i]);
    return odds;
}

}  // namespace

void DesignProduction::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._level = node.Int("level");
    row._productionType = node.Int("productionType");
    row._productionItem = node.Ref("productionItem", "DesignItem");
    row._productionItemValue = node.Int("productionItemValue");
    // A recipe whose amount is 0 makes one item.
    if (row._productionItemValue == 0) row._productionItemValue = 1;
    row._category = node.Int("category");
    row._needItemList = node.Amounts("needItemType", "needItemValue", Repeats::Replace, "DesignItem");
    row._needIndustry = node.Ref("needIndustry", "DesignIndustry");
    row._limitCount = node.Int("limitCount");
    row._fuelPenalty = node.Int("fuelPenalty");
    row._repeatCount = node.Int("repeatCount");
    row._order = node.Int("order");
    row._luckyEnchantList = CalcLuckEnchant(node);
}

void DesignProduction::IndexRow(const Row& row) {
    _dicDesignProduction.Add(row->_index, row);
    _dicDesignProductionByType.GetOrAdd(row->_productionType).Add(row);
}

void DesignProduction::GlobalCalcData() {
    // The facility rows must be indexed by now, or the join finds no buildings.
    const auto& facilitiesByType = TableOf<DesignFacility>()._dicDesignFacilityByProductionType;
    // Starting from empty keeps a second run from leaving old pairs behind.
    _dicDesignProductionFromItemIdToFacilityList.Clear();
    for (const Row& row : _rows) {
        // Several recipes can make the same item in the same building; TryAdd keeps that building
        // once. A production type without buildings adds nothing.
        for (const auto& [id, facility] : FindOrNone(facilitiesByType, row->_productionType))
            _dicDesignProductionFromItemIdToFacilityList.GetOrAdd(row->_productionItem).TryAdd(id, facility);
    }
}
