/*
 * Loads recruiting costs and sale returns, and indexes them by id.
 */
#include "design/core/heroes/design_character_recruit.h"

REGISTER_TABLE(DesignCharacterRecruit);

void DesignCharacterRecruit::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._jobType = node.Int("jobType");
    row._jobGrade = node.Int("jobGrade");
    row._grade = node.Int("grade");
    // Types and values are joined into one map, and repeated items add up: item 5 listed with 10
    // and 20 costs 30.
    row._recruitItemList = node.Amounts("recruitItemType", "recruitItemValue", Repeats::Add, "DesignItem");
    row._saleItemType = node.Ref("saleItemType", "DesignItem");
    row._saleItemValue = node.Long("saleItemValue");
}

void DesignCharacterRecruit::IndexRow(const Row& row) { _dicDesignCharacterRecruit.Add(row->_index, row); }
