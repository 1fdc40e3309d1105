/*
 * Builds fighters from units, takes the snapshots that action records show, changes hit points,
 * and fires skills by trigger. A fighter owns a `Fighting` state and a snapshot has none, so
 * whatever goes through `State()` throws for a snapshot. During a tick, hits, attacks and kills
 * leave flags and lists in that state; `FireEachReadySkill` asks the skills about their triggers,
 * and `ClearTickData` then empties the notes for the next tick. What a fighter learns about an
 * opponent is kept in one matchup entry per opponent, shared by the advantage sums here and the
 * balances and defence templates in the header.
 */
#include "battle/engine/fighter/battle_object.h"

#include <ranges>

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"
#include "design/core/battle/design_advantage.h"
#include "design/table_manager.h"
#include "model/ratio.h"
#include "platform/runtime/reused_list.h"

namespace {

constexpr int kTraitCount = 7;
constexpr int kFightTypeTrait = 1;
/// The snapshots of a few long battles that showed buffs acting.
using LeftBuffLists = LeftLists<BattleObject, int, 8192>;

/// A copy in the memory that a dropped snapshot has left.
List<int> ShownActionBuffs(const List<int>& actionBuffs) {
    // With nothing to show, no kept list is taken, so it stays for a snapshot that needs one.
    if (actionBuffs.empty()) return {};
    List<int> shown = LeftBuffLists::Take();
    shown.assign(actionBuffs.begin(), actionBuffs.end());
    return shown;
}

}  // namespace

// The draw does not change within a tick, so rolls by the same owner in one tick compare the same
// number: a draw of 30 wins against a chance of 31 and loses against 30. The flag goes to `owner`,
// whose skills may react to it.
bool RollDodge(BattleObject& owner, BuffKind kind, Decimal chance) {
    if (owner.Draw() >= chance) return false;
    BattleObject::Fighting& state = owner.State();
    (kind == BuffKind::dodge ? state._isDodge : state._isDodge_m) = true;
    return true;
}

Shared<BattleObject> BattleObject::Create(const Shared<AliveObject>& unit) {
    auto fighter = MakeShared<BattleObject>();
    fighter->set_data(unit);
    fighter->_fighting = std::make_unique<Fighting>();
    // The timer holds the address of `_countDowns`, so `_fighting` has to exist first and must not
    // be replaced while the fighter lives.
    fighter->_attackDelay = TickTimer(TickTimer::End::AtZero, &fighter->_fighting->_countDowns);
    return fighter;
}

// Fields not listed keep their defaults: no `_fighting`, no `_player`, and zero for the changes of
// hit points. The unit is shared, not cloned, so stats read through a snapshot are those the unit
// has at that moment.
BattleObject::BattleObject(const BattleObject& fighter, PortraitTag)
    : _isPlayer1(fighter._isPlayer1),
      _slot(fighter._slot),
      _pos(fighter._pos),
      _prevMoveType(fighter._prevMoveType),
      _moveStartTime(fighter._moveStartTime),
      _moveEndTime(fighter._moveEndTime),
      _maxHp(fighter._maxHp),
      _curHp(fighter._curHp),
      _characterData(fighter._characterData),
      _monsterData(fighter._monsterData),
      _realHp(fighter._realHp),
      _isSummon(fighter._isSummon),
      _battleSizeRatio(fighter._battleSizeRatio),
      _actionBuffList(ShownActionBuffs(fighter._actionBuffList)),
      _multiWorldTableSlot(fighter._multiWorldTableSlot) {}

BattleObject::~BattleObject() { LeftBuffLists::Leave(_actionBuffList); }

Shared<BattleObject> BattleObject::Portrait() const { return MakeShared<BattleObject>(*this, PortraitTag{}); }

Shared<BattleObject> BattleObject::Copy(BattleObject& owner, std::int64_t changeHpAmount) {
    Battle& battle = owner.GetBattle();
    auto snapshot = owner.Portrait();
    // When `_order` is true the sides are swapped in the record: a fighter with `_isPlayer1` true
    // is shown with false.
    snapshot->_isPlayer1 = owner._isPlayer1 != battle._order;
    snapshot->_changeHpAmount = changeHpAmount;
    snapshot->_changeHpAmountOver = std::exchange(owner._changeHpAmountOver, 0);
    snapshot->_changeHpAmountNotOver = std::exchange(owner._changeHpAmountNotOver, 0);
    // Stored as a number because the shared unit's speed may differ by the time the record is
    // read.
    snapshot->_moveSpeed = owner.Unit().getMoveSpeed();
    snapshot->_refCount = ++battle._refCount;
    return snapshot;
}

Shared<AliveObject> BattleObject::_data() const {
    if (_characterData) return _characterData;
    return _monsterData;
}

// Setting one kind does not clear the other, and a hero takes precedence over a monster in `_data`
// and `Unit`.
void BattleObject::set_data(const Shared<AliveObject>& unit) {
    if (auto hero = unit.As<Character>()) _characterData = std::move(hero);
    if (auto monster = unit.As<Monster>()) _monsterData = std::move(monster);
}

void BattleObject::ThrowSnapshot() { throw Error("A snapshot does not fight"); }

void BattleObject::ThrowOutOfBattle() { throw Error("The fighter is not in a battle"); }

Battle& BattleObject::GetBattle() const { return Side().GetBattle(); }

// Depends only on side, time, slot and the battle's seed, so asking more or less often does not
// shift later draws.
int BattleObject::Draw() const {
    const Battle& battle = GetBattle();
    return Battle::getBattleRand(_isPlayer1, battle._time, _slot, battle._startFightRandomSeed);
}

Decimal BattleObject::HpRatio() const {
    const auto ratio = [this] { return Decimal(_curHp) / _maxHp; };
    return _fighting ? _fighting->_hpRatio.Get({_curHp, _maxHp}, ratio) : ratio();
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
    // Each limit is tested alone and they are not added up: two limits of 30 do not cancel a
    // change of 50, while a single limit of 50 does.
    return limits.values.Any(isWithin) || shares.values.Any(isWithinShare);
}

std::int64_t BattleObject::changeHp(Decimal amount, Decimal time, BattleObject* attackObj, bool isChangeMaxHp) {
    if (amount.IsZero() || (!isChangeMaxHp && IgnoresHpChange(amount))) return 0;

    // Rounding up favours the fighter: damage of -10.7 takes 10, healing of 10.2 gives 11.
    const std::int64_t change = ToInt64(Ceiling(amount));
    const std::int64_t before = _curHp;
    _curHp = std::min(Unit().getBattleHp(), _curHp + change);
    _changeHpAmountOver = isChangeMaxHp ? 0 : -change;
    // With 30 hit points, a change of -50 leaves -20, reports 50 in full and 30 here. With 950 of
    // 1000, healing 100 reports -100 and -50.
    _changeHpAmountNotOver = isChangeMaxHp ? 0 : std::max<std::int64_t>(0, before) - std::max<std::int64_t>(0, _curHp);

    if (_curHp >= 1) {
        // A fighter brought back to 1 or more forgets its fall, so a later one gets its own time
        // and killer.
        _deathTime = 0;
    } else if (_deathTime <= 0) {
        // Once a positive time is noted, further blows neither move it nor credit another killer.
        _deathTime = time;
        if (attackObj && attackObj->_isPlayer1 != _isPlayer1) attackObj->State()._conditionKilledObjList.Add(this);
    }
    return std::abs(change);
}

void BattleObject::increaseAttackCount(int count, bool isCritical) {
    Fighting& state = State();
    if (count > 0) {
        state._conditionActive = true;
        state._conditionCriticalActive |= isCritical;
    }
    for (const auto& skill : state._battleSkillList) skill->_normalAttackCount += count;
}

void BattleObject::increaseHitCount(int count, int attackType, bool isCritical) {
    Fighting& state = State();
    if (count > 0) {
        state._conditionHit = true;
        state._conditionCriticalHit |= isCritical;
        (attackType == 1 ? state._conditionHit_Type1 : state._conditionHit_Type2) = true;
    }
    // Set even for a count of 0, so `checkEtcAttack` still asks the skills that hits trigger.
    state._isHitOnTime = true;
    for (const auto& skill : state._battleSkillList) skill->_normalHitCount += count;
}

// Call it after the tick's skills have been asked and its snapshots taken, as both read these
// notes. The skills' own attack and hit counts run on across ticks.
void BattleObject::ClearTickData() {
    Fighting& state = State();
    state._conditionActive = state._conditionCriticalActive = false;
    state._conditionHit = state._conditionCriticalHit = state._conditionHit_Type1 = state._conditionHit_Type2 = false;
    state._isHitOnTime = state._isDodge = state._isDodge_m = false;
    _actionBuffList.clear();
    state._checkProtectionCountList.clear();
    state._conditionBuffTypeList.clear();
    state._conditionDeBuffTypeList.clear();
    state._conditionKilledObjList.clear();
}

void BattleObject::FireEachReadySkill(SkillTrigger trigger) {
    const Decimal time = GetBattle()._time;
    // The skills are set when the fighter joins, so the list stands still while they are asked.
    for (const auto& skill : std::views::reverse(State()._battleSkillList)) {
        // `isSkill` must come right before `action`, as it picks the targets that `action` uses. A
        // skill that fires can change what the next one in the loop finds.
        if (!skill->isSkill(trigger, time)) continue;
        ++GetBattle()._skillChanges;
        skill->action(time);
    }
}

List<Shared<DesignAdvantageData>> BattleObject::getAdvantage(const BattleObject& otherObj) const {
    List<Shared<DesignAdvantageData>> rows;
    for (int strong = 1; strong <= kTraitCount; ++strong) {
        const auto* byValue = TableManager::Get<DesignAdvantage>()._dicAdvantage.Find(strong);
        const auto* byWeakKind = byValue ? byValue->Find(Unit().GetTrait(strong)) : nullptr;
        for (int weak = 1; byWeakKind && weak <= kTraitCount; ++weak) {
            // The damage's rule holds, not each weak kind against the other's value of that kind, as it is the rule
            // that specifies the damage: an edge of a fight type meets the other's fight type whatever its weak kind,
            // and no other edge ever sees the other's fight type.
            const int trait = strong == kFightTypeTrait ? kFightTypeTrait : weak == kFightTypeTrait ? 0 : weak;
            const auto* byWeakValue = byWeakKind->Find(weak);
            if (const auto* row = byWeakValue ? byWeakValue->Find(otherObj.Unit().GetTrait(trait)) : nullptr)
                rows.Add(*row);
        }
    }
    return rows;
}

BattleObject::AdvantageSums BattleObject::AdvantageOver(const BattleObject& otherObj) const {
    const auto sum = [&] {
        AdvantageSums sums;
        for (const auto& edge : getAdvantage(otherObj)) {
            sums.damage += edge->_damageValue;
            sums.decline += edge->_declineValue;
        }
        return sums;
    };
    if (!_fighting) return sum();
    auto& known = MatchupWith(otherObj).advantage;
    // `sum` adds no matchup, so the reference `known` stays good while it runs.
    if (!known) known = sum();
    return *known;
}

// Finds the entry by address and adds an empty one at the first meeting. Use the reference before
// another fighter's entry is added, since growing the list may move it; a `compute` given to
// `BalancesAgainst` or `DefenceAgainst` runs while one is held.
BattleObject::Fighting::Matchup& BattleObject::MatchupWith(const BattleObject& otherObj) const {
    auto& matchups = State()._matchups;
    const int index = matchups.FindIndex([&](const auto& matchup) { return matchup.other == &otherObj; });
    if (index >= 0) return matchups[index];
    matchups.Add({&otherObj, {}, {}});
    return matchups.back();
}
