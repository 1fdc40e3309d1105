/*
 * Loads promotion costs and bonuses, indexed by type and then grade.
 */
#include "design/core/heroes/design_character_promotion.h"

REGISTER_TABLE(DesignCharacterPromotion);

void DesignCharacterPromotion::ReadRow(const RowReader& node, Data& row) {
    // The data has no id column read here, so the number comes from the rows already held: after 4
    // rows the next gets 5. It shifts when rows are inserted or reordered.
    row._index = _rows.Count() + 1;
    row._type = node.Int("type");
    row._grade = node.Int("grade");
    row._item1 = node.Ref("item1", "DesignItem");
    row._item2 = node.Ref("item2", "DesignItem");
    row._item3 = node.Ref("item3", "DesignItem");
    row._item4 = node.Ref("item4", "DesignItem");
    row._item5 = node.Ref("item5", "DesignItem");
    row._item6 = node.Ref("item6", "DesignItem");
    row._itemCount1 = node.Int("itemCount1");
    row._itemCount2 = node.Int("itemCount2");
    row._itemCount3 = node.Int("itemCount3");
    row._itemCount4 = node.Int("itemCount4");
    row._itemCount5 = node.Int("itemCount5");
    row._itemCount6 = node.Int("itemCount6");
    row.ReadStatBonus(node);
}

void DesignCharacterPromotion::IndexRow(const Row& row) {
    // The first row stays if a type repeats a grade.
    _byTypeAndGrade.GetOrAdd(row->_type).TryAdd(row->_grade, row);
}
