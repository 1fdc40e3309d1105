#pragma once

#include "design/table.h"

/// A nation that a guild can belong to.
struct DesignNationData {
    int _index = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
};

class DesignNation : public Table<DesignNationData> {
public:
    Index<> _dicDesignNation;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
