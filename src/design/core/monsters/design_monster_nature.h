/*
 * Declares the monster natures and their index by id.
 */
#pragma once

#include "design/table.h"

/// The name of a monster nature.
struct DesignMonsterNatureData {
    int _index = 0;
    // A text id, to be looked up before it is shown.
    int _name = 0;
};

class DesignMonsterNature : public Table<DesignMonsterNatureData> {
public:
    Index<> _dicDesignMonsterNature;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
