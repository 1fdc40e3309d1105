#pragma once

#include "design/table.h"

/// A named range of a dungeon's condition; both ends count.
struct DesignDungeonStateData {
    int _index = 0;
    int _minPercent = 0;
    int _maxPercent = 0;
    int _name = 0;
    int _desctiption = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    /// How many of a dungeon's expedition items are on offer.
    int _visitItemCount = 0;
};

class DesignDungeonState : public Table<DesignDungeonStateData> {
public:
    Index<> _dicDesignDungeonState;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
