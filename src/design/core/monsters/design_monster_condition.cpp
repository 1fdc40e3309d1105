/*
 * Reads each condition cycle from the columns day1 to day14 in order, so `_day[0]` holds day 1,
 * and indexes it by id.
 */
#include "design/core/monsters/design_monster_condition.h"

REGISTER_TABLE(DesignMonsterCondition);

void DesignMonsterCondition::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    for (int day = 1; day <= Data::kCycleLength; ++day)
        row._day.push_back(node.Ref(Format("day{0}", day), "DesignMonsterConditionPenalty"));
}

void DesignMonsterCondition::IndexRow(const Row& row) { _dicDesignMonsterCondition.Add(row->_index, row); }
