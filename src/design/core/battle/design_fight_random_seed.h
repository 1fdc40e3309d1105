#pragma once

#include "design/table.h"

/// The random numbers of one battle tick, drawn in advance so that client and server fight the same battle.
struct DesignFightRandomSeedData {
    int _index = 0;
    /// One for each fighter: five slots of the first side, then five of the second.
    std::array<int, 10> _characters{};
};

class DesignFightRandomSeed : public Table<DesignFightRandomSeedData> {
public:
    Index<> _dicDesignFightRandomSeed;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
