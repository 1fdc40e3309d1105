/*
 * Declares the row for a kind of guard post and its table.
 */
#pragma once

#include "design/table.h"

struct DesignGuardPostTypeData {
    int _id = 0;
    // Read from the guardPostType column; the index is keyed by _id instead.
    std::int16_t _type = 0;
    int _name = 0;
};

/// The kinds of guard post.
class DesignGuardPostType : public Table<DesignGuardPostTypeData> {
public:
    Index<> _designGuardPostTypeList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
