/*
 * Turns the condition columns of a skill row into entries, and answers during battle whether a
 * skill may activate or be used. Parsing ties each entry to one trigger and gathers the triggers
 * in a mask, so that a check at the wrong moment ends before any entry is evaluated. The entries
 * that match are then judged against the fighter's state, the skill's own counters and both sides.
 * Evaluating can leave a mark: a counter that has reached its number sets a flag on the skill.
 */
#include "battle/engine/fighter/skill_condition.h"

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"
#include "design/core/battle/design_skill.h"
#include "model/ratio.h"

namespace {

SkillTrigger TriggerOf(SkillCondition code) {
    using enum SkillCondition;
    switch (code) {
    case HitsTaken: return SkillTrigger::checkHit;
    case HpFellTo:
    case HpRoseTo: return SkillTrigger::checkHp;
    case AlliesDown:
    case EnemiesDown: return SkillTrigger::checkDeathCount;
    case Killed: return SkillTrigger::checkKill;
    // This leans on the numbering: codes up to TimePassed (18) that are not named above are asked
    // at an attack, higher ones when skills are used. HpAtMost (8) thus goes to checkAttack and
    // AllyUsedSkill (21) to checkUsingSkill, so a new code's number decides its moment unless it
    // gets a case.
    default: return code <= TimePassed ? SkillTrigger::checkAttack : SkillTrigger::checkUsingSkill;
    }
}

/// Counting buffs re-arms and rolls them, and a counter that has been reached starts again at the next release.
bool IsAskingFelt(SkillCondition code) {
    using enum SkillCondition;
    switch (code) {
    case AttacksOnOneEnemy:
    case AttacksMade:
    case HitsTaken:
    case OwnBuffs:
    case OwnDeBuffs:
    case AllyBuffs:
    case AllyDeBuffs:
    case EnemyBuffs:
    case EnemyDeBuffs: return true;
    default: return false;
    }
}

bool IsNamedUnitPresent(SkillCondition code, const SkillConditions& conditions, const BattlePlayer& own, Decimal time) {
    // The eight codes run from 10 to 17 without a gap, and their offset is read as three yes-or-no
    // choices. EnemyMonsterCame (17) gives 7: odd, so standing is not required; 7 / 2 is odd, so
    // monsters are searched; at least 4, so the enemy side. Renumbering the codes breaks this.
    const int variant = static_cast<int>(code) - static_cast<int>(SkillCondition::AllyHeroStands);
    const bool mustStand = variant % 2 == 0;
    const bool isMonster = variant / 2 % 2 == 1;
    const BattlePlayer& side = variant >= 4 ? own.Enemy() : own;
    return conditions.entries.Any([&](const SkillConditions::Entry& entry) {
        return isMonster ? side.checkMonsterId(time, entry.whole, mustStand)
                         : side.checkCharacterId(time, entry.whole, mustStand);
    });
}

}  // namespace

SkillConditions SkillConditions::Parse(const List<std::int16_t>& codes, const List<std::string>& values) {
    SkillConditions conditions;
    for (int i = 0; i < codes.Count(); ++i) {
        const auto value = Decimal::TryParse(values.Get(i));
        if (!value) break;
        const auto code = static_cast<SkillCondition>(codes[i]);
        // Both forms are kept: the decimal serves hit point shares, times and chances, the whole
        // number serves counts and ids.
        conditions.entries.Add({code, TriggerOf(code), *value, ToInt32(value->ToDouble())});
        conditions.triggers |= TriggerBit(TriggerOf(code));
        conditions.askingDoesNothing = conditions.askingDoesNothing && !IsAskingFelt(code);
    }
    return conditions;
}

bool BaseBattleSkill::isConditionCheck(Decimal time, SkillTrigger trigger, bool isCheckActive) {
    const SkillConditions& conditions = isCheckActive ? _activeConditions : _useConditions;
    // A list without entries has an empty mask, so it ends here with false and does not count as
    // met.
    if (!(conditions.triggers & TriggerBit(trigger))) return false;
    // Only use conditions asked at an attack wait for the fighter's attack, and only for skills
    // with _attackSpeedOn. Returning here keeps the counters from being noted too early.
    const bool waitsForAttack = trigger == SkillTrigger::checkAttack && !isCheckActive && _designSkill->_attackSpeedOn;
    if (waitsForAttack && !_battleObj->isAttack()) return false;
    return conditions.entries.Any(
        [&](const auto& entry) { return entry.trigger == trigger && Holds(entry, conditions, time); });
}

bool BaseBattleSkill::Holds(const SkillConditions::Entry& entry, const SkillConditions& conditions, Decimal time) {
    using enum SkillCondition;
    const BattleObject& self = *_battleObj;
    const BattleObject::Fighting& state = self.State();
    const BattlePlayer& own = self.Side();
    const BattlePlayer& enemy = own.Enemy();
    const int n = entry.whole;
    // A counter that met a condition starts again when the skill is next released.
    const auto reached = [n](int counter, bool& noted) {
        // The flag is only ever raised here. With n = 3, a count of 2 changes nothing, while 3 or
        // more raises it and meets the condition.
        noted |= counter >= n;
        return counter >= n;
    };

    switch (entry.code) {
    case Always: return true;
    // This count lives in the fighter's state, whereas the counters of the next two cases belong
    // to this skill.
    case AttacksOnOneEnemy: return reached(state._prevAttackEnemyCount, _isPrevEnemyAttackCondition);
    case AttacksMade: return reached(_normalAttackCount, _isNormalAttackCondition);
    case HitsTaken: return reached(_normalHitCount, _isNormalHitCondition);
    case HpFellTo:
    // Both codes make the same comparison and differ in when they are asked, HpFellTo at checkHp
    // and HpAtMost at checkAttack. A value of 3000 holds at 30 percent of the maximum or below.
    case HpAtMost: return self.HpRatio() <= Fraction(entry.value);
    case HpRoseTo:
    case HpAtLeast: return self.HpRatio() >= Fraction(entry.value);
    case AlliesDown: return own.checkDeathCount(time) >= static_cast<std::uint8_t>(n);
    case EnemiesDown: return enemy.checkDeathCount(time) >= static_cast<std::uint8_t>(n);
    case AllyHeroStands:
    case AllyHeroCame:
    case AllyMonsterStands:
    case AllyMonsterCame:
    case EnemyHeroStands:
    case EnemyHeroCame:
    case EnemyMonsterStands:
    case EnemyMonsterCame: return IsNamedUnitPresent(entry.code, conditions, own, time);
    case TimePassed: return time >= entry.value;
    case AllyUsedSkill: return own._usingSkillIdList.Contains(n);
    case EnemyUsedSkill: return enemy._usingSkillIdList.Contains(n);
    case AllyUsedFunction: return own._usingFightFunctionTypeList.Contains(n);
    case EnemyUsedFunction: return enemy._usingFightFunctionTypeList.Contains(n);
    case DealtCritical: return state._conditionCriticalActive;
    case TookCritical: return state._conditionCriticalHit;
    // The flag is tested first, so a number is drawn only when it is set.
    case ChanceOnAttack: return state._conditionActive && self.Draw() <= entry.value;
    case ChanceOnHit: return state._conditionHit && self.Draw() <= entry.value;
    case OwnBuffs: return self.Unit().GetActiveBuffCount() >= n;
    case OwnDeBuffs: return self.Unit().GetActiveDeBuffCount() >= n;
    case AllyBuffs: return own.GetActiveBuffCount(time) >= n;
    case AllyDeBuffs: return own.GetActiveDeBuffCount(time) >= n;
    case EnemyBuffs: return enemy.GetActiveBuffCount(time) >= n;
    case EnemyDeBuffs: return enemy.GetActiveDeBuffCount(time) >= n;
    case GotBuff: return state._conditionBuffTypeList.Contains(n);
    case GotDeBuff: return state._conditionDeBuffTypeList.Contains(n);
    case AllyGotBuff: return own.IsUsingBuff(time, n);
    case AllyGotDeBuff: return own.IsUsingDeBuff(time, n);
    case EnemyGotBuff: return enemy.IsUsingBuff(time, n);
    case EnemyGotDeBuff: return enemy.IsUsingDeBuff(time, n);
    case Killed:
        return state._conditionKilledObjList.Any([&](const BattleObject* victim) { return victim->isDeath(time); });
    // Values other than 1 and 2 match no attack type and never hold.
    case HitByAttackType: return (n == 1 && state._conditionHit_Type1) || (n == 2 && state._conditionHit_Type2);
    }
    // A code from the table that has no case, such as 19, is still parsed, but ends here and never
    // holds.
    return false;
}
