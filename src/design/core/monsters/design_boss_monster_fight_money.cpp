/*
 * Loads the price multipliers by fight count and tracks the rows with the lowest and highest
 * count. These two live in TableCarryOver, outside the table, so they outlast it.
 */
#include "design/core/monsters/design_boss_monster_fight_money.h"

#include "design/table_carry_over.h"

REGISTER_TABLE(DesignBossMonsterFightMoney);

void DesignBossMonsterFightMoney::ReadRow(const RowReader& node, Data& row) {
    row._count = node.Int("fightCount");
    row._multiply = node.Int("multiplyVlaue");
}

void DesignBossMonsterFightMoney::IndexRow(const Row& row) {
    _dicDesignBossMonsterFightMoney.Add(row->_count, row);
    // A reload does not reset them: rows inside the range of an earlier load keep its extremes.
    auto& first = TableCarryOver::Instance()._firstDesignBossMonsterFightMoney;
    auto& last = TableCarryOver::Instance()._lastDesignBossMonsterFightMoney;
    // Rows may come in any order: counts 3, 1 and 5 leave first at 1 and last at 5. An equal count
    // replaces neither.
    if (!first || row->_count < first->_count) first = row;
    if (!last || row->_count > last->_count) last = row;
}

DesignBossMonsterFightMoney::Row DesignBossMonsterFightMoney::first() const {
    // Empty until a row has been read.
    return TableCarryOver::Instance()._firstDesignBossMonsterFightMoney;
}

DesignBossMonsterFightMoney::Row DesignBossMonsterFightMoney::last() const {
    return TableCarryOver::Instance()._lastDesignBossMonsterFightMoney;
}
