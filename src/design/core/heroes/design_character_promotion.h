#pragma once

#include "design/table.h"

/// The cost of promoting to a grade, and the whole bonus of that grade.
struct DesignCharacterPromotionData {
    /// The row number, from 1.
    int _index = 0;
    int _type = 0;
    int _grade = 0;
    int _item1 = 0;
    int _item2 = 0;
    int _item3 = 0;
    int _item4 = 0;
    int _item5 = 0;
    int _item6 = 0;
    int _itemCount1 = 0;
    int _itemCount2 = 0;
    int _itemCount3 = 0;
    int _itemCount4 = 0;
    int _itemCount5 = 0;
    int _itemCount6 = 0;
    int _plusHp = 0;
    int _plusAttack = 0;
    int _plusAttack_m = 0;
    int _plusDefense = 0;
    int _plusMobility = 0;
    int _plusLucky = 0;
    int _plusSearch = 0;
    int _plusProduce = 0;
    int _plusExcavate = 0;
    int _plusTransport = 0;
};

class DesignCharacterPromotion : public Table<DesignCharacterPromotionData> {
public:
    Nested<> _byTypeAndGrade;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
