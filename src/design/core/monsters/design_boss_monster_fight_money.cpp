#include "design/core/monsters/design_boss_monster_fight_money.h"

REGISTER_TABLE(DesignBossMonsterFightMoney);

void DesignBossMonsterFightMoney::ReadRow(const RowReader& node, Data& row) {
    row._count = node.Int("fightCount");
    row._multiply = node.Int("multiplyVlaue");
}

void DesignBossMonsterFightMoney::IndexRow(const Row& row) {
    _dicDesignBossMonsterFightMoney.Add(row->_count, row);
    if (!_first || row->_count < _first->_count) _first = row;
    if (!_last || row->_count > _last->_count) _last = row;
}
