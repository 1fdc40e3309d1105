#pragma once

#include "battle/engine/battle_action_format.h"
#include "battle/engine/damage/hit.h"
#include "model/buff_table.h"

class BaseBattleSkill;
struct DesignFightFunctionData;
enum class TargetPriority : std::uint8_t;

/// One effect of a skill: finds its targets, and records each firing. A subclass says what it does to them.
class BaseFightFunction {
public:
    /// The numbers are those of the design data.
    NESTED_ENUM(eBattleSkillType, int, None, TargetAttack, KnockBack, Sturn, Buff, PierceDecrease, Heal, Vampire,
                ConsecutiveAttack, DeBuff, Provoke, PullEnemy, Pull, AttackIncrease, RemoveBuff, RemoveDebuff,
                PercentHeal, PierceIncrease, AttackDecrease, staticField, decrease_knockback = 101, decrease_sturn,
                decrease_enemy_defense, defense_pierce, decrease_pierce, decrease_enemy_attack_m, protection,
                decrease_enemy_attack, reflection, protection_count, igonore_knockback, ignore_sturn, ignore_pull_enemy,
                bleed = 201, poison, frame, darkness, summon = 301, addObject, Size);

    /// Empty for a kind that does nothing.
    static Shared<BaseFightFunction> Create(eBattleSkillType type);
    virtual ~BaseFightFunction() = default;

    /// False only for a kind whose values must come in whole groups and do not; every other kind reads its values
    /// as it acts.
    bool init(BaseBattleSkill& baseSkill, BattleObject& battleObj,
              const Shared<DesignFightFunctionData>& designFightFunction);
    /// Picks the targets of the next `action`.
    bool getTarget(Decimal time);
    bool isSkillTarget() const { return !_targetList.empty(); }
    virtual bool isConditionCheck() const { return true; }
    void action();
    virtual bool GivesBuffs() const { return false; }

    const Shared<DesignFightFunctionData>& getDesignFightFunction() const { return _designFightFunction; }
    const List<BattleObject*>& getTargetList() const { return _targetList; }

    /// An entry of the caster's, without values. A time or an interval of 0 or less is none.
    template <class Kind>
    BuffEntry<Kind> NewEntry(int type, Decimal remainTime, Decimal interval) const;

protected:
    virtual bool checkValueCount() const { return true; }
    /// Acts on the targets and adds their snapshots to `_format`.
    virtual void Perform() = 0;

    int ValueCount() const { return _values.Count(); }
    Decimal Value(int position) const { return _values[position]; }
    int WholeValue(int position) const;
    /// An optional last value that is set when above 0.
    bool Flag(int position) const { return _values.Get(position) > 0; }

    /// Rolls for a critical firing, and marks the record.
    bool RollCritical();
    Hit HitOn(BattleObject& target, Decimal percent) const;
    /// Answers the size of the change.
    std::int64_t ChangeHp(BattleObject& target, Decimal amount) const;
    void Show(BattleObject& target, std::int64_t change = 0) const;
    void Wound(BattleObject& target, std::int64_t damage) const { Show(target, ChangeHp(target, -Decimal(damage))); }
    /// Healing or a shield, after the debuff on the receiver that lowers it and the buff on the caster that raises it.
    static Decimal AdjustAid(Decimal amount, Decimal lowering, Decimal raising);
    Decimal AidFor(BattleObject& target, Decimal amount, DeBuffKind lowering, BuffKind raising) const;

    BattleObject* _battleObj = nullptr;
    /// The first target found, which is the centre of an area.
    BattleObject* _targetObject = nullptr;
    List<BattleObject*> _targetList;
    Shared<BattleActionFormat> _format;

private:
    bool HasPriority(TargetPriority code) const;
    bool PassesFilter(BattleObject& fighter, Decimal time) const;
    void PickInReach(Decimal time);
    void PickInArea(Decimal time);

    BaseBattleSkill* _baseSkill = nullptr;
    Shared<DesignFightFunctionData> _designFightFunction;
    List<Decimal> _values;
    /// The target side in this function's order of priority.
    List<BattleObject*> _candidates;
    /// The look for a reason to stand in which the last search found nobody, and the caster's reach then.
    std::uint32_t _foundNobodyIn = 0;
    int _reachWhenNobody = 0;
    bool _isCritical = false;
};
