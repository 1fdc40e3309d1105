#pragma once

#include "battle/engine/fighter/skill_condition.h"
#include "battle/engine/fighter/tick_timer.h"
#include "design/core/battle/battle_type.h"
#include "platform/runtime/reused_list.h"

class BaseFightFunction;
class BattleObject;
struct DesignSkillData;

/// One skill of one fighter: decides when it may fire, fires its fight functions, and keeps its timers.
class BaseBattleSkill {
public:
    using eSkillActiveType = SkillTrigger;

    /// False when the skill is not for this battle type or has no usable fight function.
    bool init(BattleObject& battleObj, BattleType battleType, const Shared<DesignSkillData>& designSkill);
    /// Not a pure query: it can activate the skill, it runs the delay down, and it picks the targets for `action`.
    bool isSkill(SkillTrigger trigger, Decimal time) {
        return (_triggers & TriggerBit(trigger)) && !IsResting() && IsReady(trigger, time);
    }
    /// True when any fight function acted.
    bool action(Decimal time);

    bool isCoolTime() const { return !_coolTimeAmount.IsPositive(); }
    /// A skill that cools for one attack interval follows a change of the fighter's attack speed.
    void ScaleCoolTimeWithAttackSpeed(Decimal ratio);

    const Shared<DesignSkillData>& getDesignSkill() const { return _designSkill; }
    const List<Shared<BaseFightFunction>>& getFightFunctionList() const { return _fightFunctionList; }
    /// A bit for each trigger that one of the conditions belongs to.
    unsigned Triggers() const { return _triggers; }

    /// The fighter's attacks and hits since each last fired this skill.
    int _normalAttackCount = 0;
    int _normalHitCount = 0;

private:
    bool IsReady(SkillTrigger trigger, Decimal time);
    /// In force and cooling, with use conditions that asking leaves as they are: asking would do nothing and answer
    /// no, which is how most asks end.
    bool IsResting() const { return _isActive && !isCoolTime() && _useConditions.askingDoesNothing; }
    bool isConditionCheck(Decimal time, SkillTrigger trigger, bool isCheckActive);
    bool Holds(const SkillConditions::Entry& entry, const SkillConditions& conditions, Decimal time);
    bool isDelayTime(Decimal time);
    bool CoolsWithAttacks() const { return _coolTime >= 999; }
    void CountAttacksAndHits(const List<BaseFightFunction*>& acted, Decimal time);
    void addEnemyAttackCount(const List<BaseFightFunction*>& acted);
    void initEnemyAttackCount(bool initPlayer, std::uint8_t initSlot, int initCount);
    void ReleaseResetTargets();
    void releaseSkill();

    Shared<DesignSkillData> _designSkill;
    BattleObject* _battleObj = nullptr;
    List<Shared<BaseFightFunction>> _fightFunctionList;
    SkillConditions _activeConditions;
    SkillConditions _useConditions;
    unsigned _triggers = 0;
    Decimal _coolTime;
    Decimal _delay;
    /// Only a skill that does nothing but give buffs and debuffs may fire at time 0.
    bool _isVerfTime = false;

    /// The activation conditions have held once.
    bool _isActive = false;
    std::int16_t _activeCount = 0;
    TickTimer _coolTimeAmount{TickTimer::End::AsCounted, nullptr};
    Decimal _delayAmount;
    Decimal _lastDelayCheckTime;
    bool _isPrevEnemyAttackCondition = false;
    bool _isNormalAttackCondition = false;
    // The working lists of a firing.
    ReusedList<BaseFightFunction*> _acted;
    ReusedList<BattleObject*> _distinctTargets;
    bool _isNormalHitCondition = false;
};
