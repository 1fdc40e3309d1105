/*
 * Fills the ten stat fields from columns of the same names, so that row types deriving from this
 * struct share one set of columns.
 */
#include "design/core/heroes/hero_stat_bonus.h"

void HeroStatBonus::ReadStatBonus(const RowReader& node) {
    _plusHp = node.Int("plusHp");
    _plusAttack = node.Int("plusAttack");
    _plusAttack_m = node.Int("plusAttack_m");
    _plusDefense = node.Int("plusDefense");
    _plusMobility = node.Int("plusMobility");
    _plusLucky = node.Int("plusLucky");
    _plusSearch = node.Int("plusSearch");
    _plusProduce = node.Int("plusProduce");
    _plusExcavate = node.Int("plusExcavate");
    _plusTransport = node.Int("plusTransport");
}
