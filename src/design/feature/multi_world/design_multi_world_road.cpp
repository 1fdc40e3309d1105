/*
 * Loads the roads and files each one twice, by its own id and by group and road number.
 */
#include "design/feature/multi_world/design_multi_world_road.h"

REGISTER_TABLE(DesignMultiWorldRoad);

void DesignMultiWorldRoad::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._groupId = node.Ref("groupId", "DesignMultiWorldGroup");
    row._roadId = node.Int("roadId");
    row._roadName = node.TextId("roadName");
    row._roadImageFolder = node.Text("roadImageFolder");
    row._roadImageAtlas = node.Text("roadImageAtlas");
    row._roadImageImage = node.Text("roadImageImage");
}

void DesignMultiWorldRoad::IndexRow(const Row& row) {
    _dic.Add(row->_id, row);
    // Each group has its own inner index, so groups 1 and 2 can both have a road 3.
    _dicGroupRoadList.GetOrAdd(row->_groupId).Add(row->_roadId, row);
}
