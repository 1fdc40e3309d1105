#pragma once

#include "design/table.h"

/// The tavern at one level.
struct DesignPubData {
    int _index = 0;
    int _level = 0;
    int _slot = 0;
    /// Minutes between two offers.
    int _resetTime = 0;
    int _gachaGroupId = 0;
};

class DesignPub : public Table<DesignPubData> {
public:
    Index<> _dicDesignPub;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
