/*
 * Loads the tabs of recipes and picks those open at the moment. Rows are grouped by category and
 * then by production type; GetData takes the open one from such a group, and GetCategoryList
 * repeats this for all categories.
 */
#include "design/feature/town/design_production_category.h"

#include "foundation/util.h"

REGISTER_TABLE(DesignProductionCategory);

void DesignProductionCategory::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._productionType = node.Int("productionType");
    row._category = node.Int("category");
    row._name = node.TextId("name");
    row._tabFolder = node.Text("tabFolder");
    row._tabAtlas = node.Text("tabAtlas");
    row._tabSprite = node.Text("tabSprite");
    row._iconAtlas = node.Text("iconAtlas");
    row._iconSprite = node.Text("iconSprite");
    row._spMark = node.Text("spMark");
    row._startDateString = node.Text("startDate");
    row._endDateString = node.Text("endDate");
    row._startDate = node.Date("startDate");
    row._endDate = node.Date("endDate");
    row._order = node.Int("order");
}

void DesignProductionCategory::IndexRow(const Row& row) {
    _dicDesignProductionCategory.Add(row->_id, row);
    // One category and production type may hold several rows, for example with different dates.
    _dicDesignProductionCategoryType.GetOrAdd(row->_category).GetOrAdd(row->_productionType).Add(row);
}

// If the dates of two rows overlap, the one indexed first wins. An unknown category or type ends
// in an empty group and so gives no row.
DesignProductionCategory::Row DesignProductionCategory::GetData(int category, int productionType) const {
    return FirstRow(_dicDesignProductionCategoryType.GetOrEmpty(category).GetOrEmpty(productionType),
                    [](const Data& tab) { return tab.IsMakeTime(); });
}

DesignProductionCategory::Index<> DesignProductionCategory::GetCategoryList(int productionType) const {
    // The key here is the category, not the row id as in _dicDesignProductionCategory.
    Index<> tabs;
    for (const int category : _dicDesignProductionCategoryType.Keys()) {
        // A category with no open tab for this production type is left out.
        if (const Row tab = GetData(category, productionType)) tabs.Add(category, tab);
    }
    return tabs;
}

bool DesignProductionCategoryData::IsMakeTime() const {
    // The clock is read once, so both ends are compared with the same moment.
    const DateTime now = Util::GetCurrentTime();
    return _startDate < now && now < _endDate;
}
