#pragma once

#include "battle/engine/functions/base_fight_function.h"

struct DesignMonsterData;

/// Brings a monster onto the side of its first target. The values are the monster, how far ahead of the caster it
/// appears, and how many of those that the caster made this way may stand at once.
class FightFunctionAddObject : public BaseFightFunction {
public:
    bool isConditionCheck() const override;

private:
    void Perform() override;
    virtual bool IsSummon() const { return false; }

    Shared<DesignMonsterData> GetSummonMonster() const;
    int GetSummonCount(Decimal time) const;
    Decimal GetPosX(const DesignMonsterData& designMonster) const;
};

/// The same, but the monster's hit points do not count toward winning the battle.
class FightFunctionSummon : public FightFunctionAddObject {
    bool IsSummon() const override { return true; }
};
