// Damage and healing over time.

#include "battle/engine/battle.h"
#include "battle/engine/fighter/battle_object.h"
#include "model/ratio.h"

void BattleObject::checkDotDamage(Battle& battle) {
    SufferOverTime(battle, DeBuffKind::bleed, BuffKind::decrease_bleed, DeBuffKind::increase_bleed);
    SufferOverTime(battle, DeBuffKind::poison, BuffKind::decrease_poison, DeBuffKind::increase_poison);
    SufferOverTime(battle, DeBuffKind::frame, BuffKind::decrease_frame, DeBuffKind::increase_frame);
    SufferOverTime(battle, DeBuffKind::darkness, BuffKind::decrease_darkness, DeBuffKind::increase_darkness);
}

/// Mostly nothing of the kind is due, and asking first leaves the query to the ticks when something is.
void BattleObject::SufferOverTime(Battle& battle, DeBuffKind kind, BuffKind lessening, DeBuffKind strengthening) {
    if (Unit()._deBuffList.MayAnswer(kind)) SufferDue(battle, kind, lessening, strengthening);
}

void BattleObject::SufferDue(Battle& battle, DeBuffKind kind, BuffKind lessening, DeBuffKind strengthening) {
    const BuffValues due = Unit().getDeBuffList(kind);
    if (due.values.empty() || due.SumOfPositive() <= 0) return;

    const Decimal unshielded = Round(Battle::AbsorbWithShield(*this, Ceiling(due.SumOfPositive())));
    const Decimal less = Min(Buffs(lessening).Sum(), kWhole);
    const Decimal more = Max(0, DeBuffs(strengthening).Sum());
    const Decimal damage = Max(0, Round(unshielded + unshielded * Fraction(more - less)));
    if (damage.IsZero()) return;
    battle.AddEffectRecord(kind, *due.actionObject, *this, changeHp(-damage, battle._time, due.actionObject));
}

void BattleObject::HealOverTime(Battle& battle) {
    const BuffValues due = Unit().getBuffList(BuffKind::dotHeal);
    if (due.values.empty() || due.SumOfPositive() <= 0) return;
    // Rounded up first: the limits that cancel healing are measured against the whole points.
    const std::int64_t healed = changeHp(Ceiling(due.SumOfPositive()), battle._time, due.actionObject);
    battle.AddEffectRecord(BuffKind::dotHeal, *due.actionObject, *this, -healed);
}
