#pragma once

#include "design/table.h"

/// The name of a monster size class.
struct DesignMonsterSizeData {
    int _index = 0;
    int _name = 0;
};

class DesignMonsterSize : public Table<DesignMonsterSizeData> {
public:
    Index<> _dicDesignMonsterSize;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
