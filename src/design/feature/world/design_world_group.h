#pragma once

#include "design/table.h"

/// A region: areas that share their group stability.
struct DesignWorldGroupData {
    std::int16_t _group = 0;
    int _name = 0;
};

class DesignWorldGroup : public Table<DesignWorldGroupData> {
public:
    Index<> _dicDesignWorldGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
