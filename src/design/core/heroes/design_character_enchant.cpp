/*
 * Loads the cost and stat bonus of each enchant level, indexed by hero and then level.
 */
#include "design/core/heroes/design_character_enchant.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignCharacterEnchant);

void DesignCharacterEnchant::ReadRow(const RowReader& node, Data& row) {
    row._characterId = node.Ref("characterId", "DesignCharacter");
    row._grade = node.Byte("grade");
    row._needCharacterGrade = node.Ref("needCharacterGrade", "DesignCharacterGrade.grade");
    row.ReadStatBonus(node);
    // One call fills both lists, so an item and its amount share a position.
    std::tie(row._needItemTypeList, row._needItemValueList) =
        PairedInts(node, "needItemType", "needItemValue", "DesignItem");
}

void DesignCharacterEnchant::IndexRow(const Row& row) {
    _dicDesignCharacterEnchant.GetOrAdd(row->_characterId).Add(row->_grade, row);
    // The highest level over all heroes, not per hero; int is spelled out because the two
    // arguments differ in type.
    _lastGrade = std::max<int>(_lastGrade, row->_grade);
}
