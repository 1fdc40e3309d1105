#pragma once

#include "design/table.h"

/// A faction of monsters; nothing to do with the camps that players build.
struct DesignCampData {
    int _index = 0;
    int _name = 0;
};

class DesignCamp : public Table<DesignCampData> {
public:
    Index<> _dicDesignCamp;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
