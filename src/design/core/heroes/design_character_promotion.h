#pragma once

#include "design/core/heroes/hero_stat_bonus.h"
#include "design/table.h"

/// The cost of promoting to a grade, and the whole bonus of that grade.
struct DesignCharacterPromotionData : HeroStatBonus {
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
};

class DesignCharacterPromotion : public Table<DesignCharacterPromotionData> {
public:
    Nested<> _byTypeAndGrade;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
