/*
 * Loads the other worlds and indexes them by id. No column gives a world's city, which is taken
 * later from its City tile.
 */
#include "design/feature/other_world/design_other_world.h"

REGISTER_TABLE(DesignOtherWorld);

void DesignOtherWorld::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Enum<WorldID>("id");
    row._type = node.Enum<Data::Type>("type");
    row._name = node.TextId("name");
    row._nationName = node.TextId("nationName");
    row._needHonor = node.Ref("needHonor", "DesignHonor");
    row._loadId = node.Int("lord");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._prefabFolder = node.Text("prefabFolder");
    row._prefabName = node.Text("prefab");
    row._turnAnimation = node.Text("turnAnimation");
}

// The id is an enum, while tiles hold their world as a plain int, so the key is converted to
// match.
void DesignOtherWorld::IndexRow(const Row& row) { _dicDesignOtherWorldList.Add(ToInt(row->_id), row); }
