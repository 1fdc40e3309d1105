#pragma once

#include "platform/runtime/runtime.h"

/// The moments of a tick at which a skill is asked whether it fires.
enum class SkillTrigger { checkAttack, checkHit, checkHp, checkDeathCount, checkUsingSkill, checkKill };

constexpr unsigned TriggerBit(SkillTrigger trigger) { return 1u << static_cast<int>(trigger); }

/// The condition codes of the skill table. Hit points are compared in ten-thousandths of the maximum.
enum class SkillCondition : std::int16_t {
    Always = 0,
    AttacksOnOneEnemy = 1,
    HpFellTo = 2,
    HpRoseTo = 3,
    AlliesDown = 4,
    EnemiesDown = 5,
    AttacksMade = 6,
    HitsTaken = 7,
    HpAtMost = 8,
    HpAtLeast = 9,
    // These eight look for any of the design ids in the whole value list.
    AllyHeroStands = 10,
    AllyHeroCame = 11,
    AllyMonsterStands = 12,
    AllyMonsterCame = 13,
    EnemyHeroStands = 14,
    EnemyHeroCame = 15,
    EnemyMonsterStands = 16,
    EnemyMonsterCame = 17,
    TimePassed = 18,
    AllyUsedSkill = 21,
    AllyUsedFunction = 23,
    DealtCritical = 24,
    TookCritical = 25,
    ChanceOnAttack = 26,
    ChanceOnHit = 27,
    OwnBuffs = 28,
    OwnDeBuffs = 29,
    AllyBuffs = 30,
    AllyDeBuffs = 31,
    GotBuff = 32,
    GotDeBuff = 33,
    AllyGotBuff = 34,
    AllyGotDeBuff = 35,
    Killed = 36,
    HitByAttackType = 37,
    EnemyUsedSkill = 121,
    EnemyUsedFunction = 123,
    EnemyBuffs = 130,
    EnemyDeBuffs = 131,
    EnemyGotBuff = 134,
    EnemyGotDeBuff = 135,
};

/// The activation or the use conditions of a skill, parsed once. The list holds when any one entry does.
struct SkillConditions {
    struct Entry {
        SkillCondition code;
        /// The only moment at which the entry can hold.
        SkillTrigger trigger;
        Decimal value;
        int whole;
    };

    /// Reading stops at the first code whose value is missing or is not a number. The table keeps a row's codes and
    /// values only when they come in equal numbers, so the entries of a row of numbers hold its whole value list.
    static SkillConditions Parse(const List<std::int16_t>& codes, const List<std::string>& values);

    List<Entry> entries;
    unsigned triggers = 0;
    /// No entry does anything by being asked: none notes a counter that has been reached, and none counts buffs.
    bool askingDoesNothing = true;
};
