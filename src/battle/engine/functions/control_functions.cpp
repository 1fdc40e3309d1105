/*
 * Hits or moves targets to take control of them: a stun, a knockback, or a pull towards the
 * caster's front line. The two recoiling attacks call `Recoil` first, then roll once for all
 * targets, and weigh each target's immunity, resistance and dodge before the effect is added. An
 * optional last value lets an effect pass immunity. The pull deals no damage.
 */
#include "battle/engine/functions/control_functions.h"

#include "battle/engine/battle.h"
#include "design/core/battle/design_fight_function.h"
#include "model/ratio.h"

namespace {

// The same for every pull, whatever its distance.
constexpr Decimal kPullSeconds = 0.5_m;

}  // namespace

// Rounds the row's own number up to a whole distance, so 2.3 counts as 3.
int RecoilingAttack::Distance(int position) const { return CeilToInt(getDesignFightFunction()->_valueList[position]); }

// The caster's kind of attack decides which of the target's two dodge flags counts.
bool RecoilingAttack::HasDodged(const BattleObject& target) const {
    return _battleObj->Unit().IsPhysical() ? target.State()._isDodge : target.State()._isDodge_m;
}

void FightFunctionSturn::Perform() {
    Recoil();
    RollCritical();
    for (BattleObject* target : _targetList) {
        const Decimal damage = Battle::getDamage(HitOn(*target, Value(3)));
        // Worked out before the wound, so the target's buffs are read as they stood until then;
        // the stun itself is added after it.
        const Decimal stunTime = StunTimeOn(*target);
        const std::int64_t dealt = ChangeHp(*target, -damage);
        if (stunTime > 0) target->addSturnTime(*_battleObj, *this, stunTime);
        Show(*target, dealt);
    }
}

Decimal FightFunctionSturn::StunTimeOn(BattleObject& target) const {
    // Both are asked for, and show in the record, even when they are ignored.
    const Decimal immunity = target.Buffs(BuffKind::ignore_sturn).Sum();
    const Decimal resistance = target.Buffs(BuffKind::decrease_sturn).Sum();
    // The flag gives the full time, past immunity, resistance and dodge alike.
    if (Flag(4)) return Value(2);
    return immunity > 0 || HasDodged(target) ? 0 : LowerBy(Value(2), resistance);
}

void FightFunctionKnockBack::Perform() {
    Recoil();
    RollCritical();
    for (BattleObject* target : _targetList) {
        const Decimal damage = Battle::getDamage(HitOn(*target, Value(4)));
        const std::int64_t dealt = ChangeHp(*target, -damage);
        KnockBack(*target);
        Show(*target, dealt);
    }
}

// With the flag set the two buffs are not even asked for, but a dodge still counts. A stopped
// knockback is still added, with a distance and time of 0.
void FightFunctionKnockBack::KnockBack(BattleObject& target) const {
    const Decimal immunity = Flag(5) ? 0 : target.Buffs(BuffKind::ignore_knockback).Sum();
    const Decimal resistance = Flag(5) ? 0 : target.Buffs(BuffKind::decrease_knockback).Sum();
    if (immunity > 0 || HasDodged(target)) return target.addKnockBack(0, 0, true);
    if (resistance <= 0) return target.addKnockBack(Distance(2), Value(3), true);
    // The loss is rounded up: a share that comes to 1.25 of a distance of 5 takes 2 and leaves 3.
    const int distance = Distance(2) - ToInt32(Ceiling(CappedShare(Distance(2), resistance)));
    target.addKnockBack(std::max(0, distance), Max(0, LowerBy(Value(3), resistance)), true);
}

void FightFunctionPullEnemy::Perform() {
    RollCritical();
    const bool facesRight = _battleObj->_isPlayer1;
    // Worked out once, so all targets are drawn to the same line.
    const Decimal line = FrontLine();
    for (BattleObject* target : _targetList) {
        const Decimal edge = facesRight ? target->LeftEdge() : target->RightEdge();
        // A target whose near edge is already at or past the line is passed over and not shown,
        // while one that resists is shown unmoved.
        if (facesRight ? edge <= line : edge >= line) continue;
        const bool resists = !Flag(0) && target->Buffs(BuffKind::ignore_pull_enemy).Sum() > 0;
        // Each position is rounded up on its own before the difference is taken: a line at 3.2 and
        // an edge at 7.5 give 8 - 4 = 4.
        if (!resists) target->addPull(ToInt32(Abs(Ceiling(line) - Ceiling(edge))), kPullSeconds);
        Show(*target);
    }
}

// The foremost edge of the caster and its living allies, which is the largest for a side that
// faces right and the smallest for the other.
Decimal FightFunctionPullEnemy::FrontLine() const {
    const bool facesRight = _battleObj->_isPlayer1;
    Decimal line = facesRight ? _battleObj->RightEdge() : _battleObj->LeftEdge();
    for (const auto& ally : _battleObj->Side()._battleObjectList) {
        if (ally->isDeath(_battleObj->GetBattle()._time)) continue;
        line = facesRight ? Max(line, ally->RightEdge()) : Min(line, ally->LeftEdge());
    }
    return line;
}
