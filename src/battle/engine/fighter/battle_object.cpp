#include "battle/engine/fighter/battle_object.h"

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"
#include "design/core/battle/design_advantage.h"
#include "design/table_manager.h"
#include "model/ratio.h"

namespace {

constexpr int kTraitCount = 7;
constexpr int kFightTypeTrait = 1;

}  // namespace

bool RollDodge(BattleObject& owner, BuffKind kind, Decimal chance) {
    if (owner.Draw() >= chance) return false;
    (kind == BuffKind::dodge ? owner._isDodge : owner._isDodge_m) = true;
    return true;
}

Shared<BattleObject> BattleObject::Create(const Shared<AliveObject>& unit) {
    auto fighter = MakeShared<BattleObject>();
    fighter->set_data(unit);
    return fighter;
}

Shared<BattleObject> BattleObject::Portrait() const {
    auto copy = MakeShared<BattleObject>();
    BattleObject& to = *copy;
    to._isPlayer1 = _isPlayer1;
    to._slot = _slot;
    to._pos = _pos;
    to._prevMoveType = _prevMoveType;
    to._moveStartTime = _moveStartTime;
    to._moveEndTime = _moveEndTime;
    to._maxHp = _maxHp;
    to._curHp = _curHp;
    to._realHp = _realHp;
    to._isSummon = _isSummon;
    to._battleSizeRatio = _battleSizeRatio;
    to._multiWorldTableSlot = _multiWorldTableSlot;
    to._characterData = _characterData;
    to._monsterData = _monsterData;
    to._actionBuffList = _actionBuffList;
    return copy;
}

Shared<BattleObject> BattleObject::Copy(BattleObject& owner, std::int64_t changeHpAmount) {
    Battle& battle = owner.GetBattle();
    auto snapshot = owner.Portrait();
    snapshot->_isPlayer1 = owner._isPlayer1 != battle._order;
    snapshot->_changeHpAmount = changeHpAmount;
    snapshot->_changeHpAmountOver = std::exchange(owner._changeHpAmountOver, 0);
    snapshot->_changeHpAmountNotOver = std::exchange(owner._changeHpAmountNotOver, 0);
    snapshot->_moveSpeed = owner.Unit().getMoveSpeed();
    snapshot->_refCount = ++battle._refCount;
    return snapshot;
}

Shared<AliveObject> BattleObject::_data() const {
    if (_characterData) return _characterData;
    return _monsterData;
}

void BattleObject::set_data(const Shared<AliveObject>& unit) {
    if (auto hero = unit.As<Character>()) _characterData = std::move(hero);
    if (auto monster = unit.As<Monster>()) _monsterData = std::move(monster);
}

BattlePlayer& BattleObject::Side() const {
    if (!_player) throw Error("The fighter is not in a battle");
    return *_player;
}

Battle& BattleObject::GetBattle() const { return Side().GetBattle(); }

int BattleObject::Draw() const {
    const Battle& battle = GetBattle();
    return Battle::getBattleRand(_isPlayer1, battle._time, _slot, battle._startFightRandomSeed);
}

Decimal BattleObject::HpRatio() const {
    return _hpRatio.Get({_curHp, _maxHp}, [this] { return _maxHp > 0 ? Decimal(_curHp) / _maxHp : Decimal(); });
}

bool BattleObject::IgnoresHpChange(Decimal amount) {
    const Decimal size = Abs(amount);
    const auto isWithin = [&](Decimal limit) { return size <= limit; };
    const auto isWithinShare = [&](Decimal share) { return size <= _maxHp * Fraction(share); };
    // The second query is made, and shows in the record, even when the first has cancelled the change.
    const bool isDamage = amount.IsNegative();
    const BuffValues limits =
        isDamage ? Buffs(BuffKind::ignore_damage_amount) : DeBuffs(DeBuffKind::ignore_heal_amount);
    const BuffValues shares =
        isDamage ? Buffs(BuffKind::ignore_damage_per_amount) : DeBuffs(DeBuffKind::ignore_heal_per_amount);
    return limits.values.Any(isWithin) || shares.values.Any(isWithinShare);
}

std::int64_t BattleObject::changeHp(Decimal amount, Decimal time, BattleObject* attackObj, bool isChangeMaxHp) {
    if (amount.IsZero() || (!isChangeMaxHp && IgnoresHpChange(amount))) return 0;

    const std::int64_t change = ToInt64(Ceiling(amount));
    const std::int64_t before = _curHp;
    _curHp = std::min(Unit().getBattleHp(), _curHp + change);
    _changeHpAmountOver = isChangeMaxHp ? 0 : -change;
    _changeHpAmountNotOver = isChangeMaxHp ? 0 : std::max<std::int64_t>(0, before) - std::max<std::int64_t>(0, _curHp);

    if (_curHp >= 1) {
        _deathTime = 0;
    } else if (_deathTime <= 0) {
        _deathTime = time;
        if (attackObj && attackObj->_isPlayer1 != _isPlayer1) attackObj->_conditionKilledObjList.Add(this);
    }
    return std::abs(change);
}

void BattleObject::increaseAttackCount(int count, bool isCritical) {
    if (count > 0) {
        _conditionActive = true;
        _conditionCriticalActive |= isCritical;
    }
    for (const auto& skill : _battleSkillList) skill->_normalAttackCount += count;
}

void BattleObject::increaseHitCount(int count, int attackType, bool isCritical) {
    if (count > 0) {
        _conditionHit = true;
        _conditionCriticalHit |= isCritical;
        (attackType == 1 ? _conditionHit_Type1 : _conditionHit_Type2) = true;
    }
    _isHitOnTime = true;
    for (const auto& skill : _battleSkillList) skill->_normalHitCount += count;
}

void BattleObject::ClearTickData() {
    _conditionActive = _conditionCriticalActive = false;
    _conditionHit = _conditionCriticalHit = _conditionHit_Type1 = _conditionHit_Type2 = _isHitOnTime = false;
    _isDodge = _isDodge_m = false;
    _actionBuffList.clear();
    _checkProtectionCountList.clear();
    _conditionBuffTypeList.clear();
    _conditionDeBuffTypeList.clear();
    _conditionKilledObjList.clear();
}

void BattleObject::FireEachReadySkill(SkillTrigger trigger) {
    const Decimal time = GetBattle()._time;
    for (int i = _battleSkillList.Count() - 1; i >= 0; --i) {
        BaseBattleSkill& skill = *_battleSkillList[i];
        if (skill.isSkill(trigger, time)) skill.action(time);
    }
}

List<Shared<DesignAdvantageData>> BattleObject::getAdvantage(const BattleObject& otherObj) const {
    List<Shared<DesignAdvantageData>> rows;
    for (int strong = 1; strong <= kTraitCount; ++strong) {
        const auto* byValue = TableManager::Get<DesignAdvantage>()._dicAdvantage.Find(strong);
        const auto* byWeakKind = byValue ? byValue->Find(Unit().GetTrait(strong)) : nullptr;
        for (int weak = 1; byWeakKind && weak <= kTraitCount; ++weak) {
            // As on the server: an edge of a fight type is matched against the other's fight type whatever its weak
            // kind, and no other edge ever sees the other's fight type.
            const int trait = strong == kFightTypeTrait ? kFightTypeTrait : weak == kFightTypeTrait ? 0 : weak;
            const auto* byWeakValue = byWeakKind->Find(weak);
            if (const auto* row = byWeakValue ? byWeakValue->Find(otherObj.Unit().GetTrait(trait)) : nullptr)
                rows.Add(*row);
        }
    }
    return rows;
}
