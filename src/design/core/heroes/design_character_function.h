#pragma once

#include "design/table.h"

/// How a kind of passive function is written in ability texts.
struct DesignCharacterFunctionData {
    int _index = 0;
    std::uint8_t _formatType = 0;
    int _description = 0;
};

class DesignCharacterFunction : public Table<DesignCharacterFunctionData> {
public:
    Index<> _dicDesignCharacterFunction;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
