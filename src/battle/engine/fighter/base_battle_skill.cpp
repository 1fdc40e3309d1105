/*
 * Carries one skill of a fighter from its design data to its release. A successful init has to
 * come first, as the other steps read the design and the fighter that it stores. IsReady tests
 * activation, use conditions, cooling and delay, and then has the functions look for targets.
 * After that, action fires the functions that can act, counts attacks and hits, and releases the
 * skill, which starts its cooling anew. The run of attacks on one enemy lives in the fighter's
 * state, so its skills share it.
 */
#include "battle/engine/fighter/base_battle_skill.h"

#include "battle/engine/battle.h"
#include "battle/engine/functions/base_fight_function.h"
#include "design/core/battle/design_fight_function.h"
#include "design/core/battle/design_skill.h"

namespace {

template <class T>
void AddOnce(List<T>& list, T item) {
    if (!list.Contains(item)) list.Add(item);
}

// A target that two functions reach is listed once, so its hit count rises once for the skill and
// not once per function.
void FindDistinctTargets(const List<BaseFightFunction*>& functions, List<BattleObject*>& targets) {
    for (const BaseFightFunction* function : functions) {
        for (BattleObject* target : function->getTargetList()) AddOnce(targets, target);
    }
}

}  // namespace

// A battle type that does not fit leaves the object untouched, but a skill that ends up without
// functions fails only after some fields are set.
bool BaseBattleSkill::init(BattleObject& battleObj, BattleType battleType, const Shared<DesignSkillData>& designSkill) {
    if (!designSkill->IsValidBattleType(static_cast<std::uint8_t>(battleType))) return false;
    _designSkill = designSkill;
    _battleObj = &battleObj;
    _coolTimeAmount = TickTimer(TickTimer::End::AsCounted, &battleObj.State()._countDowns);
    for (const auto& row : designSkill->getFightFunction()) {
        const auto function = BaseFightFunction::Create(static_cast<BaseFightFunction::eBattleSkillType>(row->_type));
        // A row whose function cannot be created or set up is dropped, and the skill goes on with
        // the rest.
        if (function && function->init(*this, battleObj, row)) _fightFunctionList.Add(function);
    }
    if (_fightFunctionList.empty()) return false;

    _activeConditions =
        SkillConditions::Parse(designSkill->_activeConditionList, designSkill->_activeConditionValueList);
    _useConditions = SkillConditions::Parse(designSkill->_conditionList, designSkill->_conditionValueList);
    _triggers = _activeConditions.triggers | _useConditions.triggers;
    _coolTime = Decimal(designSkill->_coolTime);
    _delay = Decimal(designSkill->_delay);
    _delayAmount = _delay;
    _activeCount = designSkill->_activeCount;
    // The list is known not to be empty here; an empty one would pass this test as well. The flag
    // lets a skill made up of buffs alone be ready at time 0, which IsReady refuses to others.
    _isVerfTime = _fightFunctionList.All([](const auto& function) { return function->GivesBuffs(); });
    return true;
}

bool BaseBattleSkill::IsReady(SkillTrigger trigger, Decimal time) {
    if (!_isVerfTime && time <= 0) return false;
    // Activation lasts: once the flag is set, the active conditions are not asked again here.
    if (!_isActive && isConditionCheck(time, trigger, true)) {
        _isActive = true;
        ++_battleObj->GetBattle()._skillChanges;
    }
    if (!_isActive) return false;
    // While the skill cools, and once it has used up its firings, its use conditions are asked only for what asking
    // them does. The delay that runs down meanwhile is seen by no one, as a release sets it anew.
    if (!isCoolTime() && _useConditions.askingDoesNothing) return false;
    // A designed count below 1 means no limit. With a count of 2, the second release brings
    // _activeCount to 0 and the skill is spent.
    const bool isSpent = _designSkill->_activeCount >= 1 && _activeCount <= 0;
    if (isSpent && _useConditions.askingDoesNothing) return false;
    // The order matters, because asking has effects: the delay runs down only when the conditions
    // hold and the cooling is over.
    if (!isConditionCheck(time, trigger, false) || !isCoolTime() || !isDelayTime(time) || isSpent) return false;

    bool hasTarget = false;
    // The |= calls getTarget on each function even after one has found a target; a
    // short-circuiting || would skip the search for the later ones.
    for (const auto& function : _fightFunctionList) hasTarget |= function->getTarget(time);
    return hasTarget;
}

// With a delay of 3, a first check at time 2 leaves 1, and the next at 3.5 takes off 1.5 and lets
// the skill go. A repeated check at the same time takes off nothing.
bool BaseBattleSkill::isDelayTime(Decimal time) {
    if (_delay <= 0) return true;
    // A release sets the last check back to 0, so the next check takes off the whole battle time. As on the server,
    // a delay therefore holds a skill back only until the battle is that old.
    _delayAmount -= Max(0, time - std::exchange(_lastDelayCheckTime, time));
    return _delayAmount <= 0;
}

bool BaseBattleSkill::action(Decimal time) {
    BattlePlayer& side = _battleObj->Side();
    auto acted = _acted.Take();
    for (const auto& function : _fightFunctionList) {
        if (!function->isConditionCheck() || !function->isSkillTarget()) continue;
        function->action();
        acted->Add(function.Get());
        AddOnce(side._usingFightFunctionTypeList, function->getDesignFightFunction()->_type);
    }
    // When no function acted, the skill is not released, so its cooling and its remaining firings
    // stay as they were.
    if (acted->empty()) return false;

    AddOnce(side._usingSkillIdList, _designSkill->_index);
    // Counting comes before the releases, because releaseSkill may end the run of attacks that the
    // counting has just extended.
    CountAttacksAndHits(*acted, time);
    ReleaseResetTargets();
    releaseSkill();
    return true;
}

void BaseBattleSkill::CountAttacksAndHits(const List<BaseFightFunction*>& acted, Decimal time) {
    // Asked once, so that the attack and its hits are counted with the same answer.
    const bool isCritical = Battle::isCritical(time, *_battleObj);
    if (_designSkill->_hitCount > 0) {
        auto targets = _distinctTargets.Take();
        FindDistinctTargets(acted, *targets);
        for (BattleObject* target : *targets) {
            target->increaseHitCount(_designSkill->_hitCount, _battleObj->Unit().getAttackType(), isCritical);
        }
    }
    if (_designSkill->_attackCountUp > 0) {
        addEnemyAttackCount(acted);
        _battleObj->increaseAttackCount(_designSkill->_attackCountUp, isCritical);
    }
}

void BaseBattleSkill::addEnemyAttackCount(const List<BaseFightFunction*>& acted) {
    // Goes by the designed number of targets, not by those found: a skill that may hit several
    // ends the run even if it reached just one.
    const bool mayHitMany =
        acted.Any([](const auto* function) { return function->getDesignFightFunction()->_targetCount > 1; });
    auto targets = _distinctTargets.Take();
    FindDistinctTargets(acted, *targets);
    if (mayHitMany || targets->Count() != 1) return initEnemyAttackCount(false, BattleObject::kNoEnemy, 0);

    const BattleObject& target = *(*targets)[0];
    const BattleObject::Fighting& state = _battleObj->State();
    // Both sides use the same slot numbers, so the side has to match as well.
    const bool isSame = state._prevAttackEnemy == target._slot && state._prevAttackEnemyPlayer == target._isPlayer1;
    // With a step of 1, a run of 4 becomes 5 on the same enemy and starts at 1 on another.
    initEnemyAttackCount(target._isPlayer1, target._slot,
                         (isSame ? state._prevAttackEnemyCount : 0) + _designSkill->_attackCountUp);
}

void BaseBattleSkill::initEnemyAttackCount(bool initPlayer, std::uint8_t initSlot, int initCount) {
    BattleObject::Fighting& state = _battleObj->State();
    state._prevAttackEnemyPlayer = initPlayer;
    state._prevAttackEnemy = initSlot;
    state._prevAttackEnemyCount = initCount;
}

void BaseBattleSkill::ReleaseResetTargets() {
    const auto& skills = _battleObj->State()._battleSkillList;
    for (const int skillId : _designSkill->_resetTargetList) {
        // The skill itself is left out because action releases it right afterwards; doing both
        // would use up two of its firings.
        if (skillId == _designSkill->_index) continue;
        for (int i = skills.Count() - 1; i >= 0; --i) {
            // This is a full release: the other skill starts cooling from the beginning and loses
            // a firing if it has a count left.
            if (skills[i]->_designSkill->_index == skillId) skills[i]->releaseSkill();
        }
    }
}

void BaseBattleSkill::releaseSkill() {
    const AliveObject& unit = _battleObj->Unit();
    if (!_designSkill->_resetAttackSpeed) _battleObj->SetAttackDelay(unit.getAttackSpeed());
    // A skill that cools with attacks takes the unit's present attack speed in place of its
    // designed time.
    _coolTimeAmount.Set(CoolsWithAttacks() ? unit.getAttackSpeed() : _coolTime);
    _delayAmount = _delay;
    _lastDelayCheckTime = 0;
    // Stops at 0, so the count of a skill without a limit does not run below it.
    if (_activeCount > 0) --_activeCount;

    // This flag is never cleared, so every later release breaks the run of attacks again.
    if (_isPrevEnemyAttackCondition) initEnemyAttackCount(false, BattleObject::kNoEnemy, 0);
    // Clearing the flag while reading it means that a later release resets the counter only if the
    // flag has been set again.
    if (std::exchange(_isNormalAttackCondition, false)) _normalAttackCount = 0;
    if (std::exchange(_isNormalHitCondition, false)) _normalHitCount = 0;
}

// Stretches or shortens only what is left of the cooling: 2 left at a ratio of 0.5 becomes 1.
// Skills with a designed time keep theirs.
void BaseBattleSkill::ScaleCoolTimeWithAttackSpeed(Decimal ratio) {
    if (CoolsWithAttacks()) _coolTimeAmount.Set(_coolTimeAmount.Left() * ratio);
}
