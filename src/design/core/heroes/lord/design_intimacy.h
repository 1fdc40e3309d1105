/*
 * Declares the intimacy row and its table, which leads from a step's id to its name text id.
 */
#pragma once

#include "design/table.h"

/// The name of an intimacy step.
struct DesignIntimacyData {
    int _id = 0;
    int _name = 0;
};

class DesignIntimacy : public Table<DesignIntimacyData> {
public:
    Index<> _dicDesignIntimacy;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
