#pragma once

#include "battle/engine/functions/base_fight_function.h"

// Each comment lists the values of the kind's row. An optional last value above 0 ignores the targets' resistances.

/// A hit that begins with a jump back of the caster's own: the first two values are its distance and time.
class RecoilingAttack : public BaseFightFunction {
protected:
    /// Rounded up.
    int Distance(int position) const;
    void Recoil() const { _battleObj->addKnockBack(Distance(0), Value(1), false); }
    bool HasDodged(const BattleObject& target) const;
};

/// The recoil, the stun time and the damage percentage.
class FightFunctionSturn : public RecoilingAttack {
    void Perform() override;
    Decimal StunTimeOn(BattleObject& target) const;
};

/// The recoil, the distance and time of the knock-back, and the damage percentage.
class FightFunctionKnockBack : public RecoilingAttack {
    void Perform() override;
    void KnockBack(BattleObject& target) const;
};

/// Drags the targets up to the foremost fighter of the caster's side.
class FightFunctionPullEnemy : public BaseFightFunction {
    void Perform() override;
    Decimal FrontLine() const;
};
