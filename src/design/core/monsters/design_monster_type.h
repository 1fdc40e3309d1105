/*
 * Declares the monster types and their index by id.
 */
#pragma once

#include "design/table.h"

/// The name of a monster type.
struct DesignMonsterTypeData {
    int _index = 0;
    // A text id, to be looked up before it is shown.
    int _name = 0;
};

class DesignMonsterType : public Table<DesignMonsterTypeData> {
public:
    Index<> _dicDesignMonsterType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
