#pragma once

#include "battle/engine/battle.h"

// The types of battle that do more than `Battle` does. Every other type is a plain `Battle` with its `_battleType`.

/// An arena match, in which both sides earn honour, ranking points and tickets.
class BattlePvp : public Battle {
public:
    /// What the challenger paid for the match.
    enum class ConsumeType { none, ap, money, cash };

    BattlePvp() : Battle(BattleType::Battle_PVP) {}

    ConsumeType _matchingConsumeType = ConsumeType::none;

private:
    void CalcBattleReward() override;
};

/// `param2`, when 1 or more, is what the monster has left of its hit points.
class BattleCatchMonster : public Battle {
public:
    BattleCatchMonster() : Battle(BattleType::Battle_Catch_Monster) {}

private:
    void AdjustBoss(BattleObject& boss, const BattleParams& params) override;
};

/// `param1` is what the boss has left.
class BattleFortressBoss : public Battle {
public:
    BattleFortressBoss() : Battle(BattleType::Battle_Other_Fortress_Boss) {}

private:
    void AdjustBoss(BattleObject& boss, const BattleParams& params) override { boss._curHp = params.param1; }
};

/// A guild boss: what it has left, its id, its level, and the guild's attendance or its rage.
class BattleNewBossMonster : public Battle {
public:
    BattleNewBossMonster() : Battle(BattleType::Battle_NewBossMonster) {}

private:
    void AdjustBoss(BattleObject& boss, const BattleParams& params) override;
};

/// `param1` is what the boss has left, and `param2` its maximum.
class BattleRaidBoss : public Battle {
public:
    BattleRaidBoss() : Battle(BattleType::Battle_Raid_Boss) {}

private:
    void AdjustBoss(BattleObject& boss, const BattleParams& params) override;
};
