/*
 * Turns the targets that a search left in `_targetList` into changes of hit points, each shown by
 * a snapshot in the firing's record. `action` makes that record before it calls `Perform`, so the
 * code here can write to `_format` freely. Where a critical counts, the roll comes before the
 * first `HitOn`, because the hit carries the result along. Damage is shown as a positive change
 * and healing as a negative one.
 */
#include "battle/engine/functions/attack_functions.h"

#include "battle/engine/battle.h"
#include "battle/engine/fighter/battle_object_sort.h"
#include "model/ratio.h"

namespace {

// The chance is tested first, so a target without the buff uses up no draw.
bool StopsPiercing(BattleObject& target) {
    const Decimal chance = target.Buffs(BuffKind::defense_pierce).Sum();
    return chance > 0 && target.Draw() <= Min(chance, kWhole);
}

// The loss is rounded up, against the attacker: a share that comes to 25.25 of 101 takes 26 and
// leaves 75.
std::int64_t WeakenPiercing(BattleObject& target, std::int64_t damage) {
    const Decimal resistance = target.Buffs(BuffKind::decrease_pierce).Sum();
    return resistance > 0 ? damage - ToInt64(Ceiling(CappedShare(damage, resistance))) : damage;
}

}  // namespace

void FightFunctionTargetAttack::Perform() {
    RollCritical();
    for (BattleObject* target : _targetList) Wound(*target, Battle::getDamage(HitOn(*target, Value(0))));
}

// The hits are added up and taken off in one change, so a target gets one snapshot however many
// hits there are. The record's `_value3` tells the number.
void FightFunctionConsecutiveAttack::Perform() {
    const int hits = WholeValue(0);
    RollCritical();
    for (BattleObject* target : _targetList) {
        std::int64_t damage = 0;
        for (int i = 0; i < hits; ++i) damage += Battle::getDamage(HitOn(*target, Value(1)));
        Wound(*target, damage);
    }
    _format->_value3 = hits;
}

// Damage is worked out against `_targetObject` alone and then carried down the list, so the order
// of the targets matters. A target that stops the attack is still wounded; those after it are not.
// The first target's resistance is not asked for, and what a later one takes off stays off for the
// rest.
void ChainAttack::Perform() {
    RollCritical();
    std::int64_t damage = Battle::getDamage(HitOn(*_targetObject, ValueCount() >= 2 ? Value(1) : kWhole));
    for (int i = 0; i < _targetList.Count(); ++i) {
        BattleObject& target = *_targetList[i];
        const bool stops = _reach == kPierces && StopsPiercing(target);
        if (_reach == kPierces && i > 0) damage = WeakenPiercing(target, damage);
        // The static damage is for this target only: `damage` itself goes on to the next one
        // unchanged by it.
        Wound(target, i == 0 ? damage : Battle::getStaticDamage(HitOn(target, kWhole), damage));
        if (stops) return;

        // The step is a share of the current damage, so it compounds. With a change of 1000 (a
        // tenth), falling damage goes 105, 94, 84, by steps of 11 and 10.
        const std::int64_t step = ToInt64(Ceiling(Fraction(Value(0)) * damage));
        damage = _trend == kGrows ? damage + step : std::max<std::int64_t>(0, damage - step);
    }
}

// The critical roll only marks the record, as the loss comes straight from the present hit points.
// It is at least 1, so a fifth of 3 hit points still takes 1.
void FightFunctionStaticFiled::Perform() {
    RollCritical();
    for (BattleObject* target : _targetList) {
        Wound(*target, std::max<std::int64_t>(1, ToInt64(target->_curHp * Fraction(Value(0)))));
    }
}

// The share of attack is truncated before the critical multiplies it: half of 301 gives 150, and a
// critical damage of 15000 makes that 225. The multiplier is never below 1, so a critical cannot
// lower the healing.
void FightFunctionHeal::Perform() {
    const bool isCritical = RollCritical();
    Decimal healing = Truncate(Fraction(Value(0)) * _battleObj->Unit().getBattleAttack());
    if (isCritical) healing *= Max(1, Fraction(_battleObj->Unit().getCriticalDamage()));
    for (BattleObject* target : _targetList) {
        const Decimal received = AidFor(*target, healing, DeBuffKind::decrease_heal, BuffKind::increase_heal);
        Show(*target, -ChangeHp(*target, Ceiling(received)));
    }
}

// A target at or above the share gets 0 but is still shown. At a share of 5000 and a maximum of
// 1000, one with 300 gets 200.
void FightFunctionPercentHeal::Perform() {
    const Decimal share = Fraction(Value(0));
    for (BattleObject* target : _targetList) {
        const Decimal missing = target->HpRatio() < share ? Max(0, target->_maxHp * share - target->_curHp) : 0;
        Show(*target, -ChangeHp(*target, Ceiling(missing)));
    }
}

// The caster's snapshot is taken after its own healing and serves both as the acting object and as
// an entry of the list. The third value counts the caster, so 3 heals two allies.
void FightFunctionVampire::Perform() {
    RollCritical();
    _format->_value3 = ChangeHp(*_battleObj, Ceiling(DrainTargets()));
    _format->_actionObject = BattleObject::Copy(*_battleObj);
    _format->_objectList.Add(_format->_actionObject);
    if (WholeValue(2) > 1) HealAllies(WholeValue(2) - 1);
}

// Both rates are the caster's, since it is the receiver here, and are read once before any hit.
// The drain is a share of what each target really lost: 3000 of 200 gives 60.
Decimal FightFunctionVampire::DrainTargets() {
    const Decimal lowering = _battleObj->Unit().getDeBuffList(DeBuffKind::decrease_heal).Sum();
    const Decimal raising = _battleObj->Unit().getBuffList(BuffKind::increase_heal).SumOfExcess();
    Decimal drained;
    for (BattleObject* target : _targetList) {
        const Decimal damage = Battle::getDamage(HitOn(*target, std::max(0, WholeValue(1))));
        const std::int64_t dealt = ChangeHp(*target, -damage);
        Show(*target, dealt);
        drained += AdjustAid(Fraction(dealt * WholeValue(0)), lowering, raising);
    }
    return drained;
}

void FightFunctionVampire::HealAllies(int count) {
    const Decimal time = _battleObj->GetBattle()._time;
    auto use = _allies.Take();
    List<BattleObject*>& allies = *use;
    for (const auto& fighter : _battleObj->Side()._battleObjectList) {
        if (!fighter->isDeath(time) && fighter->_slot != _battleObj->_slot) allies.Add(fighter.Get());
    }
    BattleObjectSort::SortBySlotHpAsc(allies);
    // Each gets what the one before it took, so a cancelled heal ends the chain.
    for (int i = 0; i < std::min(count, allies.Count()); ++i) {
        _format->_value3 = ChangeHp(*allies[i], _format->_value3);
        Show(*allies[i], -_format->_value3);
    }
}
