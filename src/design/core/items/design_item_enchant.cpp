/*
 * Loads the enchant levels of items and files each row under its item and then its level. Along
 * the way it tracks the highest level per item, which also tells `PossibleItemEnchant` that an
 * item can be enchanted.
 */
#include "design/core/items/design_item_enchant.h"

REGISTER_TABLE(DesignItemEnchant);

void DesignItemEnchant::ReadRow(const RowReader& node, Data& row) {
    row._itemId = node.Ref("itemId", "DesignItem");
    row._enchantLevel = node.Byte("enchantLevel");
    row._previewCheck = node.Bool("previewCheck");
    row._successRate = node.Short("successRate");
    row._functionList =
        ReadSortedSkillFunctions(node, "CharacterFunctionType", "CharacterFunctionCondition", "CharacterFunctionValue");
    row._needItemList = node.Amounts("needItemType", "needItemValue", Repeats::Add, "DesignItem");
    row._enchantType = node.Enum<Data::ENCHANT_TYPE>("enchantType");
    row._skillList = node.Refs("skill", "DesignSkill");
}

void DesignItemEnchant::IndexRow(const Row& row) {
    _dicDesignItemEnchant.GetOrAdd(row->_itemId).Add(row->_enchantLevel, row);
    // Taking the maximum lets the rows of an item come in any order: levels 2, 5, 3 leave 5.
    std::uint8_t& highest = _maxItemEnchantLevel.GetOrAdd(row->_itemId);
    highest = std::max(highest, row->_enchantLevel);
}
