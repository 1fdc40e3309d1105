// The ratios and multipliers that come of comparing an attacker with a defender.

#include "battle/engine/battle.h"
#include "battle/engine/damage/battle_tuning.h"
#include "design/core/battle/design_advantage.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "model/ratio.h"

namespace {

constexpr std::array kColourKinds{SkillKind::attribute_red, SkillKind::attribute_blue, SkillKind::attribute_green,
                                  SkillKind::attribute_white, SkillKind::attribute_black};

// A unit without a title in that world counts as 0, so it can still be compared.
int HonorIn(WorldID world, const AliveObject& unit) {
    const auto title = unit.GetHonorVestiture(world);
    return title ? title->_honor : 0;
}

// The multiplier is 1 plus two parts, each bounded on its own. With the default tuning an enchant
// lead of 3 adds 0.09, and a lead of 10 would add 0.3 but stops at 0.15.
Decimal EnchantBalance(const AliveObject& attacker, const AliveObject& defender) {
    const BattleTuning& tuning = BattleTuning::Instance();
    const Decimal enchants =
        tuning.itemEnchant.Term(attacker.getItemEnchantTotalValue(), defender.getItemEnchantTotalValue());

    const PassiveFunctions& attacking = attacker.Passives();
    const PassiveFunctions& defending = defender.Passives();
    Decimal colours;
    // The colours are added up before the bounds apply, so a lead in one can offset a lag in
    // another: by default, 3 ahead in red and 1 behind in blue make 0.06 - 0.02 = 0.04.
    for (const SkillKind colour : kColourKinds)
        colours += tuning.itemAttribute.Term(attacking.Sum(colour), defending.Sum(colour));
    return 1 + tuning.itemEnchant.bounds.LowerLast(enchants) + tuning.itemAttribute.bounds.LowerLast(colours);
}

// The worlds are summed first and bounded once. By default, 2 ahead in one world and 1 behind in
// another give 1 + 0.06 - 0.03 = 1.03.
Decimal HonorBalance(const AliveObject& attacker, const AliveObject& defender) {
    const auto& gap = BattleTuning::Instance().honor;
    Decimal honors;
    for (int i = 0; i < AliveObject::kWorldCount; ++i) {
        const auto world = static_cast<WorldID>(i);
        honors += gap.Term(HonorIn(world, attacker), HonorIn(world, defender));
    }
    return 1 + gap.bounds.LowerLast(honors);
}

// The first kind is summed over the attacker's passives, the second over the defender's.
struct ModeSkills {
    SkillKind attack;
    SkillKind defense;
};

// Empty for a battle type without skills of its own, and AddBonuses then leaves out the mode's
// share.
std::optional<ModeSkills> ModeSkillsOf(BattleType type) {
    using enum SkillKind;
    switch (type) {
    case BattleType::Battle_DimensionTower: return ModeSkills{dimension_attack, dimension_defense};
    case BattleType::Battle_DimensionCube: return ModeSkills{dimensionCube_attack, dimensionCube_defense};
    case BattleType::Battle_NewBossMonster: return ModeSkills{worldboss_attack, worldboss_defense};
    case BattleType::Battle_Raid_Boss: return ModeSkills{raidboss_attack, raidboss_defense};
    default: return std::nullopt;
    }
}

// How far a multiplier lies below the whole: 200 under it gives 200, and one above it gives 0
// rather than a negative amount.
int Shortfall(int multiplier) { return kWhole - std::min(kWhole, multiplier); }

// The parts may add up to more than the bounds allow, though each has bounds of its own. By
// default, 0.7 from the curve and 0.6 from the levels make 1.3, which is cut to 0.95.
Decimal DefenceRatio(Decimal curve, const BattleObject::Balances& balances) {
    return BattleTuning::Instance().defence.UpperLast(curve + balances.levelDefence + balances.enchantLevelDefence);
}

/// Adds the bonuses of the passive functions and the edges to the balances.
void AddBonuses(BattleObject::Balances& balances, const BattleObject& attackObj, const BattleObject& defenceObj) {
    using enum SkillKind;
    const PassiveFunctions& attacking = attackObj.Unit().Passives();
    const PassiveFunctions& defending = defenceObj.Unit().Passives();
    if (const auto mode = ModeSkillsOf(attackObj.GetBattle()._battleType)) {
        balances.attackBonus = attacking.Sum(mode->attack, 0, Excess);
        balances.defenceBonus = defending.Sum(mode->defense, 0, Shortfall);
    }
    // A defender without character data is looked up by its monster type. This adds to the mode's
    // bonus instead of replacing it.
    if (!defenceObj._characterData) {
        balances.attackBonus +=
            attacking.Sum(battle_increase_damage_monsterType, defenceObj.Unit().getMonsterType(), Excess);
    }
    const int battleType = static_cast<int>(attackObj._battleType);
    // One signed sum: the attacker's increases less the defender's decreases, so it falls below 0
    // when the defender's weigh more.
    balances.finalChange = attacking.Sum(increase_calculated_damage_all_battleType, 0, Excess) +
                           attacking.Sum(increase_calculated_damage_by_battleType, battleType, Excess) -
                           defending.Sum(decrease_calculatedDamage_all_battleType, 0, PositivePart) -
                           defending.Sum(decrease_calculatedDamage_by_battleType, battleType, PositivePart);
    // Asked in both directions: the attacker's edge raises the damage, and the defender's edge
    // lowers it. CalcAdvantage applies the two.
    balances.advantage = attackObj.AdvantageOver(defenceObj).damage;
    balances.decline = defenceObj.AdvantageOver(attackObj).decline;
}

// The public getters for the enchant and honor balances also come through here, asking for the
// whole set and picking one field.
BattleObject::Balances BalancesOf(const BattleObject& attackObj, const BattleObject& defenceObj) {
    return attackObj.BalancesAgainst(defenceObj, [&] {
        const AliveObject& attacker = attackObj.Unit();
        const AliveObject& defender = defenceObj.Unit();
        // The values are matched to the fields by position, so their order must follow that of the
        // struct. The two defence functions take the defender first, the two balance functions the
        // attacker.
        BattleObject::Balances balances{
            EnchantBalance(attacker, defender), HonorBalance(attacker, defender),
            Battle::getBattleLevelDefense(defender.getLevel(), attacker.getLevel()),
            Battle::getBattleEnchantLevelDefense(defender._enchantLevel, attacker._enchantLevel)};
        // The scale must be 0 too, so a balance of 1.00, equal in value but with decimal places,
        // does not pass.
        const auto isOne = [](Decimal balance) { return balance.Scale() == 0 && balance == 1; };
        balances.isEven = isOne(balances.enchant) && isOne(balances.honor);
        // Uses 0 for the curve's share, which leaves the level and enchant level parts set just
        // above. With the default tuning and equal levels the sum is 0, which the lower bound
        // lifts to 0.01.
        balances.magicDefence = DefenceRatio(0, balances);
        AddBonuses(balances, attackObj, defenceObj);
        return balances;
    });
}

}  // namespace

Decimal Battle::getBattleDefaultDefense(Decimal defenseStat) { return BattleTuning::Instance().curve.At(defenseStat); }

// Reads the curve's configuration again at each call, where getBattleDefaultDefense uses the
// shared instance.
Decimal Battle::getBattleDefaultDefenseLoadConfig(Decimal defenseStat) {
    return BattleTuning::Curve::FromConfig().At(defenseStat);
}

// With the default tuning, an attacker of level 60 and a defender of level 50 give (12 - 10) *
// 0.02 = 0.04.
Decimal Battle::getBattleLevelDefense(int hitObjLevel, int attackObjLevel) {
    const auto& gap = BattleTuning::Instance().level;
    return gap.bounds.UpperLast(gap.Term(attackObjLevel, hitObjLevel));
}

// The default divisor is -1, so a defender at 3 against an attacker at 1 gets (-1 + 3) * 0.05 =
// 0.1; a lead of 4 would give 0.2 and stops at 0.15.
Decimal Battle::getBattleEnchantLevelDefense(int hitObjEnchantLevel, int attackObjEnchantLevel) {
    const auto& gap = BattleTuning::Instance().enchantLevel;
    return gap.bounds.UpperLast(gap.Term(attackObjEnchantLevel, hitObjEnchantLevel));
}

Decimal Battle::getBattleDefense(const BattleObject& hitObj, const BattleObject& attackObj, Decimal defenseStat,
                                 const BattleObject::Balances& balances) {
    return attackObj.DefenceAgainst(hitObj, defenseStat, [&] {
        // The curve's power and division come to the same for the same stat, which a defender mostly keeps.
        const auto curve = [&] { return getBattleDefaultDefense(defenseStat); };
        // The key is the stat's exact form, so 100 and 100.0 are held apart. State() is reached
        // only for a defender that fights.
        const Decimal share = hitObj.Fights() && hitObj.Unit().KeepsStats()
                                  ? hitObj.State()._defenceCurve.Get(
                                        {defenseStat.Digits(), defenseStat.Scale(), defenseStat.IsNegative()}, curve)
                                  : curve();
        // The parts that depend on the attacker are added outside the defender's stored curve,
        // which can therefore serve against different attackers.
        return DefenceRatio(share, balances);
    });
}

Decimal Battle::getBattleEnchantBalance(const BattleObject& attackObj, const BattleObject& defenceObj) {
    return BalancesOf(attackObj, defenceObj).enchant;
}

Decimal Battle::getHonorBalance(const BattleObject& attackObj, const BattleObject& defenceObj) {
    return BalancesOf(attackObj, defenceObj).honor;
}

BattleObject::Balances Battle::getBattleBalances(const BattleObject& attackObj, const BattleObject& defenceObj) {
    return BalancesOf(attackObj, defenceObj);
}

// The decline is a share of the amount before the raise. If the advantage lifts 1000 to 1200 and
// the decline is a tenth, the result is 1200 - 100 = 1100, not 1080.
Decimal Battle::CalcAdvantage(Decimal val, const BattleObject::Balances& balances) {
    if (val <= 0) return 0;
    const Decimal raised = balances.advantage > 0 ? RaiseBy(val, balances.advantage) : val;
    // With nothing taken off, the raised amount stands as it is, and it is positive.
    return balances.decline > 0 ? Max(0, raised - val * Fraction(balances.decline)) : raised;
}
