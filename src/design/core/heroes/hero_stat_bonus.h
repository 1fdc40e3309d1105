#pragma once

#include "design/row_reader.h"

/// What a promotion, an enchant level or a vestiture adds to a hero's ten stats.
struct HeroStatBonus {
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

    void ReadStatBonus(const RowReader& node);
};
