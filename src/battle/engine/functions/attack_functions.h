#pragma once

#include "battle/engine/functions/base_fight_function.h"
#include "platform/runtime/reused_list.h"

// Each comment lists the values of the kind's row. Shares and percentages are in ten-thousandths.

/// The damage percentage.
class FightFunctionTargetAttack : public BaseFightFunction {
    void Perform() override;
};

/// The number of hits, and the damage percentage of each.
class FightFunctionConsecutiveAttack : public BaseFightFunction {
    void Perform() override;
};

/// Damage that is worked out once and changes from each target to the next: the change, and optionally the damage
/// percentage.
class ChainAttack : public BaseFightFunction {
protected:
    enum Trend { kFalls, kGrows };
    /// Targets can weaken or stop a piercing attack.
    enum Reach { kStrikesAll, kPierces };
    ChainAttack(Trend trend, Reach reach) : _trend(trend), _reach(reach) {}

private:
    void Perform() override;

    Trend _trend;
    Reach _reach;
};

struct FightFunctionAttackDecrease : ChainAttack {
    FightFunctionAttackDecrease() : ChainAttack(kFalls, kStrikesAll) {}
};

struct FightFunctionAttackIncrease : ChainAttack {
    FightFunctionAttackIncrease() : ChainAttack(kGrows, kStrikesAll) {}
};

struct FightFunctionPierceDecrease : ChainAttack {
    FightFunctionPierceDecrease() : ChainAttack(kFalls, kPierces) {}
};

struct FightFunctionPierceIncrease : ChainAttack {
    FightFunctionPierceIncrease() : ChainAttack(kGrows, kPierces) {}
};

/// The share of each target's present hit points that it loses.
class FightFunctionStaticFiled : public BaseFightFunction {
    void Perform() override;
};

/// The healing, as a share of the caster's attack.
class FightFunctionHeal : public BaseFightFunction {
    void Perform() override;
};

/// The share of its maximum up to which each target is healed.
class FightFunctionPercentHeal : public BaseFightFunction {
    void Perform() override;
};

/// The share of the damage that is drained, the damage percentage, and how many are healed, the caster included.
class FightFunctionVampire : public BaseFightFunction {
    void Perform() override;
    Decimal DrainTargets();
    void HealAllies(int count);

    ReusedList<BattleObject*> _allies;
};
