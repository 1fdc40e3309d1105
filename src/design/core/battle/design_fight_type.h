/*
 * Declares the row and table that give a combat class its name text, with byte-sized ids as keys.
 */
#pragma once

#include "design/table.h"

/// The name of a combat class.
struct DesignFightTypeData {
    std::uint8_t _id = 0;
    int _name = 0;
};

class DesignFightType : public Table<DesignFightTypeData> {
public:
    Index<std::uint8_t> _designFightType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
