// From a blow to a number of hit points. The server computes the same, so every order and rounding is fixed.

#include "battle/engine/battle.h"
#include "design/core/battle/design_battle_attribute.h"
#include "design/core/battle/design_fight_function.h"
#include "design/table_manager.h"
#include "model/ratio.h"

namespace {

constexpr int kFightTypeCount = 5;
/// A magic hit varies by up to this much either way, in ten-thousandths.
constexpr int kMagicSpread = 1000;

/// Lowers by a share whose fraction is dropped.
Decimal LessWholeShare(Decimal value, Decimal rate) {
    return rate > 0 ? value - Truncate(CappedShare(value, rate)) : value;
}

/// Works out one hit. Its buff queries have side effects, so each is made in a statement of its own.
class DamageCalculation {
public:
    explicit DamageCalculation(const Hit& hit)
        : _hit(hit),
          _attacker(hit.attackObj),
          _target(hit.hitObj),
          _balances(Battle::getBattleBalances(_attacker, _target)) {}

    std::int64_t Computed() {
        Decimal total = MainAmount();
        total = _isDodged ? 0 : LessWholeShare(total, _weakening);
        if (_hit.calcPercent > 0) total = WithAttributes(total);
        if (_hit.designFightFunction && _hit.designFightFunction->_isDivide) total /= _hit.targetCount;
        total = AfterCrowdGuard(total);
        if (total > 0) total = WithFinalBonuses(AfterFightTypeGuard(total));
        return Land(total);
    }

    std::int64_t Static(Decimal total) {
        // The amount is thrown away, but working it out rolls the dodge and re-arms interval buffs.
        MainAmount();
        if (total > 0) total = _isDodged ? 0 : LessWholeShare(total, _weakening);
        total = AfterCrowdGuard(total);
        return Land(total > 0 ? AfterFightTypeGuard(total) : total);
    }

private:
    Decimal Calc(Decimal amount, Decimal defence) const {
        return Battle::CalcDamage(_attacker, amount, defence, _balances);
    }

    Decimal WithCritical(Decimal amount) const { return _critical > 1 ? amount * _critical : amount; }

    Decimal MainAmount() {
        const Decimal attack = _attacker.Unit().getBattleAttack() * _hit.calcPercent;
        if (_hit.isCritical) _critical = Fraction(_attacker.Unit().getCriticalDamage());
        return _attacker.Unit().IsPhysical() ? Physical(WithCritical(attack)) : Magic(WithCritical(attack));
    }

    Decimal Physical(Decimal attack) {
        const Decimal pierce = _attacker.Buffs(BuffKind::decrease_enemy_defense).Sum();
        const Decimal defense = LessWholeShare(_target.Unit().getBattleDefense(), pierce);
        attack = Calc(attack, Battle::getBattleDefense(_target, _attacker, defense, _balances));
        _weakening = _target.Buffs(BuffKind::decrease_enemy_attack).Sum();
        _isDodged = _target.Buffs(BuffKind::dodge).Sum() > 0;
        return attack;
    }

    Decimal Magic(Decimal attack) {
        attack = Calc(attack, _balances.magicDefence);
        _weakening = _target.Buffs(BuffKind::decrease_enemy_attack_m).Sum();
        _isDodged = _target.Buffs(BuffKind::dodge_m).Sum() > 0;
        const Decimal spread = Ceiling(Fraction(_attacker.Draw()) * (2 * kMagicSpread)) - kMagicSpread;
        return attack - Fraction(attack * spread);
    }

    /// The attribute into which a buff turns the attacker's whole blow, or 0. Of equal priorities the last wins.
    int ChangedAttribute() const {
        // The server notes these buffs of the attacker's on the target.
        const AliveObject& unit = _attacker.Unit();
        const BuffValues attributes = unit.getBuffList(BuffKind::change_attck_attribute, &_target._actionBuffList, 1);
        const BuffValues priorities = unit.getBuffList(BuffKind::change_attck_attribute, &_target._actionBuffList, 2);
        if (attributes.values.Count() != priorities.values.Count()) return 0;
        int chosen = 0;
        Decimal best;
        for (int i = 0; i < attributes.values.Count(); ++i) {
            if (priorities.values[i] < best) continue;
            chosen = ToInt32(attributes.values[i]);
            best = Truncate(priorities.values[i]);
        }
        return chosen;
    }

    Decimal WithAttributes(Decimal total) const {
        const int changed = ChangedAttribute();
        if (_isDodged) return total;

        const auto& table = TableManager::Get<DesignBattleAttribute>();
        Decimal amount;
        std::int64_t pooled = 0;
        for (int attribute = 1; attribute <= table.lastBattleAttributeIdx(); ++attribute) {
            if (!Tables().GetBattleAttribute(attribute)) continue;
            const int attack = _attacker.Unit().getAttributeAttk(attribute);
            pooled += attack;
            if (changed < 1 && attack > 0) amount += AttributeAmount(attribute, attack);
        }
        if (changed >= 1) {
            pooled += _attacker.Unit().getAttack();
            if (!Tables().GetBattleAttribute(changed) || pooled <= 0) return total;
            amount = AttributeAmount(changed, pooled);
            total = 0;
        }
        return amount > 0 ? total + Calc(WithCritical(amount * _hit.calcPercent), 0) : total;
    }

    Decimal AttributeAmount(int attribute, Decimal attack) const {
        const PassiveFunctions& passives = _attacker.Unit().Passives();
        const std::int64_t pierce = passives.Sum(SkillKind::pierce_attributeValue_all, 0, PositivePart) +
                                    passives.Sum(SkillKind::pierce_attributeValue, attribute, PositivePart);
        attack = RaiseBy(attack,
                         _attacker.Unit().getBuffList(NthKind(BuffKind::attribute1_mul_attk, attribute)).SumOfExcess());
        // A negative defence is a weakness, and piercing does not deepen it.
        std::int64_t defense = std::min(kWhole, _target.Unit().getAttributeDef(attribute));
        if (defense > 0) defense = std::max<std::int64_t>(0, defense - pierce);
        return attack - Fraction(attack * defense);
    }

    /// The sum of the target's buffs of a kind that is worked out as the blow goes. Mostly nothing of it is in force,
    /// when asking only notes the read and the answer need not be built.
    Decimal TargetSum(BuffKind kind) const {
        return _target.Unit()._buffList.MayAnswer(kind) ? _target.Buffs(kind).Sum() : Decimal();
    }

    /// The target's best guard against functions that may hit this many.
    Decimal AfterCrowdGuard(Decimal total) const {
        if (!_hit.designFightFunction) return total;
        Decimal guard;
        for (int count = 2; count <= std::min<int>(5, _hit.designFightFunction->_targetCount); ++count) {
            guard = Max(guard, TargetSum(NthKind(BuffKind::decrease_multiple_Attack_2, count - 1)));
        }
        return LessWholeShare(total, guard);
    }

    Decimal AfterFightTypeGuard(Decimal total) const {
        const int fightType = _attacker.Unit().getFightType();
        if (fightType < 1 || fightType > kFightTypeCount) return total;
        const Decimal guard = TargetSum(NthKind(BuffKind::decrease_fightType1Attack, fightType));
        return guard > 0 ? Truncate(LowerBy(total, guard)) : total;
    }

    /// Not clamped: reductions beyond 100 % make the damage negative, and the hit heals.
    Decimal WithFinalBonuses(Decimal total) const {
        const std::int64_t change = _balances.finalChange;
        return change != 0 ? total + Truncate(total * Fraction(change)) : total;
    }

    std::int64_t Land(Decimal total) const {
        Battle::CheckProtection(_target, _attacker, total, _hit.skill);
        Battle::CheckReflectionHeal(_target, _attacker, total);
        Battle::CheckReflection(_target, _attacker, total);
        return ToInt64(Round(total));
    }

    const Hit& _hit;
    BattleObject& _attacker;
    BattleObject& _target;
    const BattleObject::Balances _balances;
    Decimal _critical;
    /// The share that the target's buffs take off blows of the attacker's type.
    Decimal _weakening;
    bool _isDodged = false;
};

}  // namespace

std::int64_t Battle::getDamage(const Hit& hit) { return DamageCalculation(hit).Computed(); }

std::int64_t Battle::getStaticDamage(const Hit& hit, Decimal staticDamage) {
    return DamageCalculation(hit).Static(staticDamage);
}

Decimal Battle::CalcDamage(BattleObject& attackObj, Decimal attackAmount, Decimal defenceValue,
                           const BattleObject::Balances& balances) {
    if (defenceValue > 0) attackAmount -= attackAmount * defenceValue;
    const Decimal base = balances.isEven ? attackAmount : attackAmount * balances.enchant * balances.honor;

    Decimal defenceBonus = balances.defenceBonus;
    if (attackObj.GetBattle()._battleType == BattleType::Battle_Raid_Boss) {
        defenceBonus -= attackObj.Buffs(BuffKind::decrease_worldboss_attack_characterFunction).SumOfPositive();
    }

    // A bonus of nothing adds nothing, to the digit.
    Decimal amount = base;
    if (balances.attackBonus > 0) amount += Max(0, base * Fraction(balances.attackBonus));
    if (defenceBonus > 0) amount -= Max(0, base * Fraction(defenceBonus));
    return CalcAdvantage(amount, balances);
}
