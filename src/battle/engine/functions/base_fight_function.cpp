/*
 * Finds the targets of one skill effect and wraps its firing in a record. `init` binds the
 * function to its caster and design row, `getTarget` fills `_targetList` and `_targetObject`, and
 * `action` then adds the record and hands over to the subclass's `Perform`. The helpers at the
 * end, for rolls, hits, healing and new entries, work on that shared state, so they belong inside
 * `Perform`. Targets are held as plain pointers and picked afresh by each search.
 */
#include "battle/engine/functions/base_fight_function.h"

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"
#include "battle/engine/fighter/battle_object_sort.h"
#include "design/core/battle/design_fight_function.h"
#include "design/core/battle/design_skill.h"
#include "model/ratio.h"

bool BaseFightFunction::init(BaseBattleSkill& baseSkill, BattleObject& battleObj,
                             const Shared<DesignFightFunctionData>& designFightFunction) {
    _baseSkill = &baseSkill;
    _battleObj = &battleObj;
    _designFightFunction = designFightFunction;
    _values = designFightFunction->_valueList.Map([](float value) { return Decimal(value); });
    // Room for a side, so that finding targets during the battle allocates nothing.
    _candidates.reserve(Battle::_maxBattleObjectCount);
    _targetList.reserve(Battle::_maxBattleObjectCount);
    // This comes last because the check counts `_values`, which is filled above.
    return checkValueCount();
}

// Not from the decimal, which keeps only 7 digits of an id.
int BaseFightFunction::WholeValue(int position) const { return ToInt32(_designFightFunction->_valueList[position]); }

bool BaseFightFunction::HasPriority(TargetPriority code) const {
    return _designFightFunction->_targetPriorityList.Contains(static_cast<std::uint8_t>(code));
}

// Sorts the chosen side by priority, then takes either single targets in reach or a centre and
// those around it. Every failure leaves `_targetList` empty.
bool BaseFightFunction::getTarget(Decimal time) {
    _targetList.clear();
    if (HasPriority(TargetPriority::Self)) {
        _targetObject = _battleObj;
        _targetList.Add(_battleObj);
        return true;
    }

    // A search of fixed qualities that found nobody earlier in the same look finds nobody again, as long as the
    // caster's reach is kept (asking for a reach that is not kept would stir its buffs).
    const std::uint32_t standingCheck = _battleObj->GetBattle()._standingCheck;
    // A check number of 0 means that nothing may be remembered, which is why 0 also serves below
    // to forget an earlier result.
    const bool mayRepeat = standingCheck != 0 && BattleObjectSort::ReadsFixedQualities(*_designFightFunction);
    // A reach that is not kept comes back as an empty optional, which equals no number, so the
    // full search is then made.
    if (mayRepeat && _foundNobodyIn == standingCheck &&
        _battleObj->Unit().KeptAttackDistance() == std::optional(_reachWhenNobody))
        return false;

    BattlePlayer& side = _designFightFunction->_targetTeam != 0 ? _battleObj->Side() : _battleObj->Side().Enemy();
    _candidates.clear();
    for (const auto& fighter : side._battleObjectList) _candidates.Add(fighter.Get());
    BattleObjectSort::SortByPriority(_candidates, *_designFightFunction, *_battleObj, time);
    // The server sorts the side's own list and then puts it in slot order, whatever order it had.
    BattleObjectSort::SortBySlotAsc(side._battleObjectList);

    // Both priorities make the caster the centre without a search. They differ only further down,
    // where one of them takes the caster out of the list again.
    const bool leavesCasterOut = HasPriority(TargetPriority::AroundSelf);
    if (leavesCasterOut || HasPriority(TargetPriority::SelfAndAround)) {
        _targetList.Add(_battleObj);
    } else {
        PickInReach(time);
    }
    if (_targetList.empty()) {
        const auto reach = _battleObj->Unit().KeptAttackDistance();
        _foundNobodyIn = mayRepeat && reach ? standingCheck : 0;
        _reachWhenNobody = reach.value_or(0);
        return false;
    }

    // The centre has to be noted before the list may be cleared, as `PickInArea` measures from it
    // and skips it.
    _targetObject = _targetList[0];
    if (_designFightFunction->_rangeType != 0) {
        if (leavesCasterOut) _targetList.clear();
        PickInArea(time);
    }
    // True says that a centre was found. An area that leaves the caster out can still have caught
    // nobody, which `isSkillTarget` tells.
    return true;
}

// An empty filter list lets every living fighter through.
bool BaseFightFunction::PassesFilter(BattleObject& fighter, Decimal time) const {
    if (fighter.isDeath(time)) return false;
    return _designFightFunction->_targetFilterList.empty() || _designFightFunction->OnTargetFilter(fighter.Unit());
}

// The candidates are already in order of priority, so the first that pass are the ones wanted. For
// an area one is enough, as the centre, and a target count of 0 still picks nobody. Without
// `_isAttackDistance` the reach is not asked about.
void BaseFightFunction::PickInReach(Decimal time) {
    const DesignFightFunctionData& row = *_designFightFunction;
    const int wanted = row._rangeType != 0 ? std::min<int>(1, row._targetCount) : row._targetCount;
    const BattleObject::Place place = _battleObj->PlaceNow();
    for (BattleObject* fighter : _candidates) {
        if (_targetList.Count() == wanted) return;
        if (!PassesFilter(*fighter, time)) continue;
        if (!row._isAttackDistance || _battleObj->isAttackBoundary(*fighter, place, time, false))
            _targetList.Add(fighter);
    }
}

void BaseFightFunction::PickInArea(Decimal time) {
    const DesignFightFunctionData& row = *_designFightFunction;
    // The one-sided shapes, 2 and 3, are written for a caster on the left.
    const bool isMirrored = !_battleObj->_isPlayer1 && (row._rangeType == 2 || row._rangeType == 3);
    // Swaps the two one-sided shapes: 2 becomes 3 and 3 becomes 2.
    const int shape = isMirrored ? 5 - row._rangeType : row._rangeType;
    for (BattleObject* fighter : _candidates) {
        // Equality, so a count of 0 sets no limit to an area that begins with the caster in it.
        if (_targetList.Count() == row._targetCount) return;
        // The centre is already in the list, or was left out on purpose, so it must not be added
        // here. Where it is in, it counts towards the limit: a count of 3 leaves room for two
        // more.
        if (fighter == _targetObject || !PassesFilter(*fighter, time)) continue;
        if (_targetObject->isRangeSkillBoundary(*fighter, shape, row._range, time)) _targetList.Add(fighter);
    }
}

void BaseFightFunction::action() {
    const DesignSkillData& skill = *_baseSkill->getDesignSkill();
    // The record goes in first, ahead of any reflection or stun that the firing causes.
    _format = _battleObj->GetBattle().AddRecord(ActionTypes::ACTION_TYPE_1_ATTACK,
                                                ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_SKILL);
    _format->_value1 = skill._index;
    // `RollCritical` may overwrite this with 1 during `Perform`, so it must be set before; the
    // index stays readable in `_value5`.
    _format->_value2 = _designFightFunction->_index;
    _format->_value4 = skill._level;
    _format->_value5 = _designFightFunction->_index;
    Perform();
    // Taken after `Perform`, so the caster is shown as the firing left it, unless the subclass has
    // already put in a copy of its own.
    if (!_format->_actionObject) _format->_actionObject = BattleObject::Copy(*_battleObj);
}

// Needs the record that `action` adds. The result is kept for every later `HitOn`, so one roll
// covers all targets and hits of the firing.
bool BaseFightFunction::RollCritical() {
    _isCritical = Battle::isCritical(_battleObj->GetBattle()._time, *_battleObj);
    if (_isCritical) _format->_value2 = 1;
    return _isCritical;
}

Hit BaseFightFunction::HitOn(BattleObject& target, Decimal percent) const {
    return {*_battleObj,
            target,
            _isCritical,
            _baseSkill->getDesignSkill().Get(),
            _designFightFunction.Get(),
            Fraction(percent),
            _targetList.Count()};
}

// A negative amount wounds and a positive one heals. The caster is passed along as the one who
// causes the change.
std::int64_t BaseFightFunction::ChangeHp(BattleObject& target, Decimal amount) const {
    return target.changeHp(amount, _battleObj->GetBattle()._time, _battleObj);
}

// The snapshot is taken at once, so call this after the change that it is to show.
void BaseFightFunction::Show(BattleObject& target, std::int64_t change) const {
    _format->_objectList.Add(BattleObject::Copy(target, change));
}

// The lowering comes first and the raising works on what is left: 1000 with a lowering of 3000 and
// a raising of 2000 becomes 700, then 840. The cap keeps a lowering above the whole from turning
// healing into harm, and a negative raising takes nothing off.
Decimal BaseFightFunction::AdjustAid(Decimal amount, Decimal lowering, Decimal raising) {
    if (lowering > 0) amount -= Fraction(amount * Min(lowering, kWhole));
    return amount + Max(0, Fraction(amount * raising));
}

Decimal BaseFightFunction::AidFor(BattleObject& target, Decimal amount, DeBuffKind lowering, BuffKind raising) const {
    const Decimal loss = target.Unit().getDeBuffList(lowering).Sum();
    return AdjustAid(amount, loss, _battleObj->Unit().getBuffList(raising).SumOfExcess());
}

template <class Kind>
BuffEntry<Kind> BaseFightFunction::NewEntry(int type, Decimal remainTime, Decimal interval) const {
    BuffEntry<Kind> entry;
    entry._owner = _battleObj;
    entry._skillId = _baseSkill->getDesignSkill()->_index;
    entry._skillLevel = _baseSkill->getDesignSkill()->_level;
    entry._fightFunctionId = _designFightFunction->_index;
    entry._type = type;
    entry._isRemainTime = remainTime > 0;
    entry._remainTime = remainTime;
    entry._isInterval = interval > 0;
    entry._interval = interval;
    return entry;
}

// The template's body is in this source file, so both kinds are instantiated here for the
// subclasses in other files to link against.
template BuffData BaseFightFunction::NewEntry<BuffKind>(int, Decimal, Decimal) const;
template DeBuffData BaseFightFunction::NewEntry<DeBuffKind>(int, Decimal, Decimal) const;
