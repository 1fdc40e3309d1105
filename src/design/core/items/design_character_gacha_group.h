/*
 * Declares one hero entry of a gacha group and the table that gathers such entries under their
 * group id, since that id repeats from row to row.
 */
#pragma once

#include "design/table.h"

/// A hero of a gacha group.
struct DesignCharacterGachaGroupData {
    int _groupId = 0;
    int _characterId = 0;
    int _characterSeed = 0;
    bool _pickUp = false;
    /// Grade to weight.
    OrderedMap<int, int> _grade;
};

class DesignCharacterGachaGroup : public Table<DesignCharacterGachaGroupData> {
public:
    Groups<> _dicDesignCharacterGachaGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
