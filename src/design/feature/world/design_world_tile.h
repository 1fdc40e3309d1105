#pragma once

#include "design/table.h"

/// The picture of a tile of the fragment world.
struct DesignWorldTileData {
    int _id = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
};

class DesignWorldTile : public Table<DesignWorldTileData> {
public:
    Index<> _dicDesignWorldTile;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
