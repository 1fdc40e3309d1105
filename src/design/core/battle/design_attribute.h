#pragma once

#include "design/table.h"

/// An attribute of monsters and dungeons, with the ones that it beats and loses to.
struct DesignAttributeData {
    int _index = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _winAttribute = 0;
    int _loseAttribute = 0;
};

class DesignAttribute : public Table<DesignAttributeData> {
public:
    Index<> _dicDesignAttribute;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
