/*
 * Loads one row per city, keyed by city id. The lord is read as a reference into DesignCharacter,
 * while the registration and trade ids are read as plain integers with no table named.
 */
#include "design/core/heroes/domain/design_city.h"

REGISTER_TABLE(DesignCity);

void DesignCity::ReadRow(const RowReader& node, Data& row) {
    row._cityId = node.Int("cityId");
    row._lordId = node.Ref("lordId", "DesignCharacter");
    row._registrationId = node.Int("registrationId");
    row._tradeId = node.Int("tradeId");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._nationFolder = node.Text("nationFolder");
    row._nationAtlas = node.Text("nationAtlas");
    row._nationImage = node.Text("nationImage");
    row._popupbackTemplet = node.Text("popupbackTemplet");
}

void DesignCity::IndexRow(const Row& row) { _designCityList.Add(row->_cityId, row); }
