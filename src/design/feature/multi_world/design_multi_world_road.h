/*
 * Declares the road row and its table, whose lookups go either by row id or by group and then road
 * number.
 */
#pragma once

#include "design/table.h"

struct DesignMultiWorldRoadData {
    int _id = 0;
    int _groupId = 0;
    /// The number by which the stages name the road.
    int _roadId = 0;
    int _roadName = 0;
    std::string _roadImageFolder;
    std::string _roadImageAtlas;
    std::string _roadImageImage;
};

/// The roads of each multi-world group.
class DesignMultiWorldRoad : public Table<DesignMultiWorldRoadData> {
public:
    Row GetData(int id) const { return FindOrNone(_dic, id); }
    const Index<>& FindGroupRoad(int groupId) const { return FindOrNone(_dicGroupRoadList, groupId); }
    // An unknown group needs no check here: FindGroupRoad returns an index in that case too, and
    // the second lookup runs on it.
    Row FindRoad(int groupId, int roadId) const { return FindOrNone(FindGroupRoad(groupId), roadId); }

    Index<> _dic;
    Nested<> _dicGroupRoadList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
