/*
 * Loads upgrade prices and growth values, indexed both by id and by job grade with level.
 */
#include "design/core/heroes/design_character_upgrade_price.h"

REGISTER_TABLE(DesignCharacterUpgradePrice);

void DesignCharacterUpgradePrice::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._jobGrade = node.Int("jobGrade");
    row._level = node.Int("level");
    row._upgradePrice = node.Long("upgradePrice");
    row._growStat = node.Int("growStat");
}

void DesignCharacterUpgradePrice::IndexRow(const Row& row) {
    _dicDesignCharacterUpgradePrice.Add(row->_index, row);
    // Should a job grade list the same level twice, the first row answers for it here.
    _byJobGradeAndLevel.GetOrAdd(row->_jobGrade).TryAdd(row->_level, row);
}
