/*
 * Loads the town themes, indexes them by id and gives each the bonuses of its function group. Rows
 * are stored first; GlobalCalcData then goes over them to fill `_functionList`, which
 * GetFunctionDesc turns into the shop text together with `_buffPeriod`.
 */
#include "design/feature/town/design_town_thema.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignTownThema);

void DesignTownThema::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._order = node.Int("order");
    row._shopId = node.Ref("shopId", "DesignShop");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._previewFolder = node.Text("previewFolder");
    row._previewAtlas = node.Text("previewAtlas");
    row._previewImage = node.Text("previewImage");
    row._effectsFolder = node.Text("effectsFolder");
    row._effectsPrefab = node.Text("effectsPrefab");
    row._functionGroup = node.Ref("functionGroup", "DesignTownFunction.group");
    row._periodBuffResetPrice = node.Int("periodBuffResetPrice");
    row._buffPeriod = node.Int("buffPeriod");
}

void DesignTownThema::IndexRow(const Row& row) {
    _dicTownThema.Add(row->_id, row);
    // Worked out again after each row, so the row must be in the index first; the second theme
    // turns it on.
    _enableTownThema = _dicTownThema.Count() >= 2;
}

void DesignTownThema::GlobalCalcData() {
    for (const Row& row : _rows) {
        // A theme whose group is 0 keeps its empty list.
        if (row->_functionGroup > 0) row->_functionList = GetTownFunction(row->_functionGroup);
    }
}

const TownFunctions& DesignTownThema::GetTownFunction(int group) { return Tables().GetTownFunction(group); }

Shared<DesignShopData> DesignTownThemaData::GetDesignShop() const { return Tables().getShop(_shopId); }

std::string DesignTownThemaData::GetFunctionDesc() const {
    return DescribeTheme(ThemeKind::Town, _functionList, _buffPeriod);
}
