// The stat formulas that heroes and monsters share.

#include "design/core/battle/design_attribute_stat.h"
#include "design/table_manager.h"
#include "model/alive_object.h"
#include "model/ratio.h"

namespace {

// At or below this speed getAttackSpeed answers kNeverAttacks instead of dividing, which also
// keeps a zero or negative speed out of the division.
constexpr Decimal kSlowestAttackSpeed = 0.01_m;
constexpr int kNeverAttacks = 10000;

// A setting that does not parse as a number counts as 0.
Decimal StatBalance(std::string_view key) { return Decimal::TryParse(Tables().GameConfig(key)).value_or(0); }

}  // namespace

// The kinds stand in the order skill, flat buff, buff ratio, debuff. Both sets are static, so the
// returned reference stays valid after the call.
const AliveObject::StatKinds& AliveObject::AttackKinds() const {
    static constexpr StatKinds kPhysical{SkillKind::stat_attack, BuffKind::attack_sum, BuffKind::attack_mul,
                                         DeBuffKind::attack_mul};
    static constexpr StatKinds kMagic{SkillKind::stat_attack_m, BuffKind::attack_m_sum, BuffKind::attack_m_mul,
                                      DeBuffKind::attack_m_mul};
    return IsPhysical() ? kPhysical : kMagic;
}

std::int64_t AliveObject::SkillBonus(SkillKind own, SkillKind group) const {
    const PassiveFunctions& passives = Passives();
    return passives.Sum(own) + passives.Sum(group) + passives.Sum(SkillKind::stat_all);
}

// A negative buff value counts in the buff sum and is left out only of the buff and debuff ratios, as the stat
// adjustments have it: the rule that a value below zero is skipped speaks of those ratios.
Decimal AliveObject::WithBuffs(Decimal value, const StatKinds& kinds) const {
    // The flat amounts go in before the ratio, so the ratio raises them as well. A set of kinds
    // without a flat buff has none here and skips this step.
    if (kinds.buffSum != BuffKind::none) value += getBuffList(kinds.buffSum).SumOfWhole();
    return RaiseBy(value, getBuffList(kinds.buffRatio).SumOfExcess());
}

// Debuff values below zero are left out, so they cannot offset the other debuffs in the sum.
Decimal AliveObject::WithDebuffs(Decimal value, const StatKinds& kinds) const {
    return LowerBy(value, getDeBuffList(kinds.debuff).SumOfPositive());
}

Decimal AliveObject::ConfigBalance(Balance balance) const {
    // The numeric value of Balance is the index, so a new member needs its key at the same place
    // in this list.
    static constexpr std::array<std::string_view, static_cast<int>(Balance::Count)> kKeys{
        "ATTACK_BALANCE", "ATTACKM_BALANCE", "DEFENSE_BALANCE"};
    const std::string_view key = kKeys[static_cast<int>(balance)];
    if (!_keepStats) return StatBalance(key);
    auto& kept = _balances[static_cast<int>(balance)];
    // A kept value holds for one stat revision; the first call after the revision has moved reads
    // the setting again.
    if (!kept || kept->first != _statRevision) kept.emplace(_statRevision, StatBalance(key));
    return kept->second;
}

std::int64_t AliveObject::getBattleAttack() const {
    return Kept(KeptStat::BattleAttack, [this] {
        // IsPhysical also picks the kinds in AttackKinds, so the kinds and the balance switch
        // together.
        return Balanced(getAttack(), ConfigBalance(IsPhysical() ? Balance::Attack : Balance::MagicAttack));
    });
}

std::int64_t AliveObject::getBattleDefense() const {
    return Kept(KeptStat::BattleDefense, [this] { return Balanced(getDefense(), ConfigBalance(Balance::Defense)); });
}

const AliveObject::DesignRates& AliveObject::Rates() const {
    return _rates.Get(_designId, [this] { return ReadRates(); });
}

Decimal AliveObject::RaisedRate(Decimal base, const StatKinds& kinds) const {
    // Skills and buffs add up to one ratio, which also raises the buffs' flat amounts.
    const Decimal ratio = Passives().Sum(kinds.skill, 0, Excess) + getBuffList(kinds.buffRatio).SumOfExcess();
    // Excesses of 1000 from skills and 2000 from buffs raise the sum once by 3000, not one on top
    // of the other.
    return RaiseBy(base + getBuffList(kinds.buffSum).SumOfWhole(), ratio);
}

// The relief lowers the sum of the slowing debuffs before that sum lowers the speed, so it weakens
// the slowing and adds no speed of its own. The raise comes first, so the debuffs also cut into
// what skills and buffs gave.
Decimal AliveObject::Speed(Decimal base, const StatKinds& kinds, BuffKind relief) const {
    const Decimal raised = RaisedRate(base, kinds);
    const Decimal slowing = getDeBuffList(kinds.debuff).SumOfPositive();
    return LowerBy(raised, LowerBy(slowing, getBuffList(relief).SumOfPositive()));
}

Decimal AliveObject::UnboundedMoveSpeed() const {
    static constexpr StatKinds kKinds{SkillKind::battle_stat_move_speed_ratio, BuffKind::move_speed_sum,
                                      BuffKind::move_speed_mul, DeBuffKind::move_speed_mul};
    return Speed(Rates().moveSpeed, kKinds, BuffKind::decrease_move_speed_debuff);
}

Decimal AliveObject::getAttackSpeed2() const {
    static constexpr StatKinds kKinds{SkillKind::battle_stat_attack_speed_ratio, BuffKind::attack_speed_sum,
                                      BuffKind::attack_speed_mul, DeBuffKind::attack_speed_mul};
    return Kept(KeptStat::AttackSpeed,
                [this] { return Speed(Rates().attackSpeed, kKinds, BuffKind::decrease_attack_speed_debuff); });
}

Decimal AliveObject::getAttackSpeed() const {
    return Kept(KeptStat::AttackInterval, [this] {
        const Decimal speed = getAttackSpeed2();
        // A speed of 2 gives an interval of 0.5 and a speed of 0.02 gives 50, but 0.01 gives 10000
        // rather than 100.
        return _attackInterval.Get(speed,
                                   [&] { return speed <= kSlowestAttackSpeed ? Decimal(kNeverAttacks) : 1 / speed; });
    });
}

int AliveObject::WorkOutAttackDistance() const {
    static constexpr StatKinds kKinds{SkillKind::battle_stat_attack_distance_ratio, BuffKind::attack_distance_sum,
                                      BuffKind::attack_distance_mul, DeBuffKind::attack_distance_mul};
    // The fraction is dropped only at the end, so the raise and the debuffs work on the unrounded
    // distance.
    return ToInt32(Floor(WithDebuffs(RaisedRate(Rates().attackDistance, kKinds), kKinds)));
}

int AliveObject::getCriticalChance() const {
    static constexpr StatKinds kKinds{SkillKind::battle_stat_critical_chance_ratio, BuffKind::critical_chance_sum,
                                      BuffKind::critical_chance_mul, DeBuffKind::critical_chance_mul};
    return Kept(KeptStat::CriticalChance, [this] {
        // The critical bonus goes in after the raise and before the debuffs: the ratio of skills
        // and buffs does not raise it, but debuffs lower it too.
        const Decimal raised = WithCriticalBonus(RaisedRate(Rates().criticalChance, kKinds), Critical::Chance);
        return ToInt32(Floor(WithDebuffs(raised, kKinds)));
    });
}

std::int64_t AliveObject::getCriticalDamage() const {
    static constexpr StatKinds kKinds{SkillKind::battle_stat_critical_damage_ratio, BuffKind::critical_damage_sum,
                                      BuffKind::critical_damage_mul, DeBuffKind::critical_damage_mul};
    return Kept(KeptStat::CriticalDamage, [this] {
        // The order of steps is that of getCriticalChance; only the result is wider.
        const Decimal raised = WithCriticalBonus(RaisedRate(Rates().criticalDamage, kKinds), Critical::Damage);
        return ToInt64(Floor(WithDebuffs(raised, kKinds)));
    });
}

// Flat amounts only, without a ratio. For attribute 3 a run that begins at 101 is read at 103.
// Debuffs keep their sign here, so a debuff of -5 adds 5.
int AliveObject::AttributeChange(SkillKind skill, BuffKind buff, DeBuffKind debuff, int attributeType) const {
    return ToInt32(Passives().Sum(NthKind(skill, attributeType)) +
                   getBuffList(NthKind(buff, attributeType)).SumOfWhole() -
                   getDeBuffList(NthKind(debuff, attributeType)).SumOfWhole());
}

int AliveObject::getAttributeAttk(int attributeType) const {
    const auto compute = [this, attributeType] {
        const auto row = Tables().GetAttributeStat(attributeType, Rates().attributeStatGroup);
        const int change = AttributeChange(SkillKind::attribute1_sum_attk, BuffKind::attribute1_sum_attk,
                                           DeBuffKind::attribute1_sum_attk, attributeType);
        // Without a design row the base is 0. The result stops at zero: a base of 50 with a change
        // of -80 gives 0.
        return std::max(0, (row ? row->_attributeAttack : 0) + change);
    };
    // Outside this range NthKept would point past the places set aside for the attributes, so such
    // a type is worked out at each call.
    if (attributeType < 1 || attributeType > kKeptAttributes) return compute();
    return Kept(NthKept(KeptStat::AttributeAttack, attributeType), compute);
}

int AliveObject::getAttributeDef(int attributeType) const {
    const auto compute = [this, attributeType] {
        const auto row = Tables().GetAttributeStat(attributeType, Rates().attributeStatGroup);
        const int change = AttributeChange(SkillKind::attribute1_sum_def, BuffKind::attribute1_sum_def,
                                           DeBuffKind::attribute1_sum_def, attributeType);
        // Defence has no floor, unlike attack: a base of 50 with a change of -80 gives -30.
        return (row ? row->_attributeDefense : 0) + change;
    };
    if (attributeType < 1 || attributeType > kKeptAttributes) return compute();
    return Kept(NthKept(KeptStat::AttributeDefence, attributeType), compute);
}
