/*
 * Reads the enchant rows and files them by monster, then by level.
 */
#include "design/core/monsters/design_monster_enchant.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignMonsterEnchant);

void DesignMonsterEnchant::ReadRow(const RowReader& node, Data& row) {
    row._monsterId = node.Ref("monsterId", "DesignMonster");
    row._grade = node.Byte("grade");
    row._plusHp = node.Int("plusHp");
    row._plusAttack = node.Int("plusAttack");
    row._plusAttack_m = node.Int("plusAttack_m");
    row._plusDefense = node.Int("plusDefense");
    // One call fills both lists, so an item kind and its amount share a position.
    std::tie(row._needItemTypeList, row._needItemValueList) =
        PairedInts(node, "needItemType", "needItemValue", "DesignItem");
}

void DesignMonsterEnchant::IndexRow(const Row& row) {
    // The monster's first row creates its inner index; later levels join it.
    _dicDesignMonsterEnchant.GetOrAdd(row->_monsterId).Add(row->_grade, row);
}
