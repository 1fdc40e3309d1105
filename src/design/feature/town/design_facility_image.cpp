/*
 * Loads the looks of facilities and ties each themed one to its bonuses. Rows are read and indexed
 * first; GlobalCalcData then copies the functions of each row's group into the row, and
 * GetFunctionDesc turns that list into text.
 */
#include "design/feature/town/design_facility_image.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignFacilityImage);

void DesignFacilityImage::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._facilityId = node.Ref("facilityID", "DesignFacility");
    row._default = node.Bool("default");
    row._themaGroup = node.Ref("themaGroup", "DesignTownThema");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._shopId = node.Int("shopId");
    row._functionGroup = node.Ref("functionGroup", "DesignFacilityFunction.group");
    row._periodBuffResetPrice = node.Int("periodBuffResetPrice");
    row._buffPeriod = node.Int("buffPeriod");
}

void DesignFacilityImage::IndexRow(const Row& row) {
    _dicFacilityImage.Add(row->_id, row);
    _dicFacilityImageIDList.GetOrAdd(row->_facilityId).Add(row);
    // One look that is not the default is enough to set the flag for the whole table.
    if (!row->_default) _enableFacilityThema = true;
}

// Runs apart from ReadRow because it needs the rows of the function table. Until it has run, the
// function list is empty and GetFunctionDesc gives the text for no functions, as it does for a
// look whose group is 0.
void DesignFacilityImage::GlobalCalcData() {
    for (const Row& row : _rows) {
        if (row->_functionGroup > 0) row->_functionList = GetFacilityFunction(row->_functionGroup);
    }
}

const TownFunctions& DesignFacilityImage::GetFacilityFunction(int group) { return Tables().GetFacilityFunction(group); }

Shared<DesignShopData> DesignFacilityImageData::GetDesignShop() const { return Tables().getShop(_shopId); }

std::string DesignFacilityImageData::GetFunctionDesc() const {
    return DescribeTheme(ThemeKind::Facility, _functionList, _buffPeriod);
}
