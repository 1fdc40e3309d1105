/*
 * Holds recruiting costs and sale returns per row, found by id.
 */
#pragma once

#include "design/table.h"

/// What recruiting a hero costs and what selling one gives.
struct DesignCharacterRecruitData {
    int _index = 0;
    int _jobType = 0;
    int _jobGrade = 0;
    int _grade = 0;
    // Item to amount, so each item occurs once.
    OrderedMap<int, int> _recruitItemList;
    int _saleItemType = 0;
    // 64 bits wide, unlike the recruiting amounts, so do not narrow it to int.
    std::int64_t _saleItemValue = 0;
};

class DesignCharacterRecruit : public Table<DesignCharacterRecruitData> {
public:
    Index<> _dicDesignCharacterRecruit;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
