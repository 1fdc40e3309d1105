#pragma once

#include <memory>

#include "battle/engine/action_types.h"
#include "battle/engine/fighter/skill_condition.h"
#include "battle/engine/fighter/tick_timer.h"
#include "design/core/battle/battle_type.h"
#include "model/character.h"
#include "model/millionths.h"
#include "model/monster.h"

class BaseBattleSkill;
class BaseFightFunction;
class Battle;
class BattlePlayer;
struct DesignAdvantageData;

/// A place on the battlefield, which is one line: `y` stays 0.
struct DecimalVector2 : Record {
    DecimalVector2() = default;
    DecimalVector2(Decimal x, Decimal y) : x(x), y(y) {}

    Decimal x;
    Decimal y;
    RECORD(Record, x, y)
};

/// A hero or a monster on the battlefield, or a snapshot of one in an action record. The unit stays the source of every
/// stat and holds the buffs. Side 1 stands on the left and advances towards larger x.
class BattleObject : public Record, public Shareable {
public:
    static constexpr std::uint8_t kNoEnemy = 100;
    /// A battle makes and drops thousands of snapshots.
    static constexpr bool kRecycled = true;

    /// A fighter for `unit`. The battle writes into the unit, so give it a copy of one that an account holds.
    static Shared<BattleObject> Create(const Shared<AliveObject>& unit);
    /// A snapshot for an action record. It takes the battle's next serial number, and takes the last change of hit
    /// points away from `owner`, so that each change shows once.
    static Shared<BattleObject> Copy(BattleObject& owner, std::int64_t changeHpAmount = 0);
    /// The fighter as it stands, with none of the side effects of `Copy`.
    Shared<BattleObject> Portrait() const;

    BattleObject() = default;
    /// What `Portrait` makes: the fields that a record shows, written once each.
    struct PortraitTag {};
    BattleObject(const BattleObject& fighter, PortraitTag);
    /// Leaves the memory of `_actionBuffList` to the snapshots that follow.
    ~BattleObject() override;

    Shared<AliveObject> _data() const;
    void set_data(const Shared<AliveObject>& unit);
    AliveObject& Unit() const { return _characterData ? static_cast<AliveObject&>(*_characterData) : *_monsterData; }
    // Both throw for a snapshot, and once the battle is gone.
    BattlePlayer& Side() const {
        if (!_player) ThrowOutOfBattle();
        return *_player;
    }
    Battle& GetBattle() const;

    void initialize(BattleType battleType, BattlePlayer& player);
    /// Slot `priority` of `maxObjectCount` on side `playerSlot`; slot 0 stands at the front.
    void initializePosition(BattlePlayer& player, int playerSlot, std::uint8_t priority, int maxObjectCount);

    /// A fighter that falls during a tick still stands for the rest of it.
    bool isDeath(Decimal time) const { return _curHp < 1 && FellBefore(time); }
    /// Of the maximum; 0 when debuffs have taken the maximum away.
    Decimal HpRatio() const;
    /// Damage is negative. Answers the size of the change, which is 0 when a buff or a debuff cancels it.
    std::int64_t changeHp(Decimal amount, Decimal time, BattleObject* attackObj, bool isChangeMaxHp = false);
    void increaseAttackCount(int count, bool isCritical);
    void increaseHitCount(int count, int attackType, bool isCritical);
    void ClearTickData();

    // These note the fight functions of the entries that acted in `_actionBuffList`.
    BuffValues Buffs(BuffKind kind, int slot = 1) { return Unit().getBuffList(kind, &_actionBuffList, slot); }
    BuffValues DeBuffs(DeBuffKind kind) { return Unit().getDeBuffList(kind, &_actionBuffList); }
    /// The fighter's number from the random table; it is the same throughout a tick.
    int Draw() const;

    Decimal HalfSize() const { return Unit().getSize() * 0.5_m; }
    Decimal LeftEdge() const { return _pos.x - HalfSize(); }
    Decimal RightEdge() const { return _pos.x + HalfSize(); }
    /// Where a fighter stands and how wide it is, for the tests of reach and touch: they work in whole millionths
    /// when both places allow. Size reads no buff, so asking for it once for several tests changes nothing.
    struct Place {
        Decimal x;
        int size = 0;
        std::optional<std::int64_t> xInMillionths;
    };
    [[gnu::always_inline]] Place PlaceNow() const { return {_pos.x, Unit().getSize(), InMillionths(_pos.x)}; }
    /// With `isMoveCheck`, an enemy that is being knocked back or pulled counts too.
    bool isAttackBoundary(const BattleObject& enemyObj, Decimal time, bool isMoveCheck) const {
        return isAttackBoundary(enemyObj, PlaceNow(), time, isMoveCheck);
    }
    /// The same from `own`, this fighter's place, which a search reads once for all the fighters that it tries.
    bool isAttackBoundary(const BattleObject& enemyObj, const Place& own, Decimal time, bool isMoveCheck) const;
    /// Whether `enemyObj` is inside an area around this fighter: type 1 is centred, 2 reaches left and 3 right.
    bool isRangeSkillBoundary(const BattleObject& enemyObj, int rangeType, int range, Decimal time) const;
    /// Whether this fighter has come up against `obj`, or passed it.
    bool isMoveEnemyBoundary(const BattleObject& obj, Decimal time) const;
    /// What stops a walking fighter at an enemy: it has come up against it, or has it in reach, counting an enemy that
    /// is being thrown. `own` is this fighter's place, which does not change while it looks.
    bool isStoppedBy(const BattleObject& enemyObj, const Place& own, Decimal time) const;
    /// Walks for that many seconds.
    void movePosition(Decimal timeTerm);
    /// Forward is positive. Answers the distance left after the edge of the field has cut it.
    int jumpPosition(int distance);

    void addSturnTime(BattleObject& actionObject, const BaseFightFunction& fightFunction, Decimal amount);
    void addKnockBack(int distance, Decimal time, bool isEnemy);
    void addPull(int distance, Decimal time);
    /// Asked of every fighter at every tick, and mostly of one without a stun in force, which is answered inline.
    bool isSturn() { return Unit()._deBuffList.MayAnswer(DeBuffKind::sturn) && IsStunnedNow(); }
    bool isKnockBack() const { return State()._knockBackTime.IsPositive(); }
    bool isPull() const { return State()._pullTime.IsPositive(); }
    [[gnu::always_inline]] bool IsHeld() { return isSturn() || isKnockBack() || isPull(); }
    bool isAttack() const { return !_attackDelay.IsPositive(); }
    /// The time until the next normal attack; 0 in a snapshot.
    Decimal AttackDelay() const { return _attackDelay.Left(); }
    void SetAttackDelay(Decimal delay) { _attackDelay.Set(delay); }
    void decreaseDelay(const ClockStep& tick);

    void checkDotDamage(Battle& battle);
    /// Mostly nothing heals over time, and asking first leaves the query to the ticks when something does.
    void checkDotHeal(Battle& battle) {
        if (Unit()._buffList.MayAnswer(BuffKind::dotHeal)) HealOverTime(battle);
    }
    /// Fires the skills that a kill triggers.
    void checkKilled() { FireSkills(SkillTrigger::checkKill); }
    /// Fires the skills that hits, hit points, deaths and the doings of this tick trigger.
    void checkEtcAttack() {
        if (State()._isHitOnTime) FireSkills(SkillTrigger::checkHit);
        FireSkills(SkillTrigger::checkHp);
        FireSkills(SkillTrigger::checkDeathCount);
        FireSkills(SkillTrigger::checkUsingSkill);
    }
    /// The edges that this fighter has over the other.
    List<Shared<DesignAdvantageData>> getAdvantage(const BattleObject& otherObj) const;
    /// What the edges over the other add up to. The traits that they match do not change in a battle, so a fighter
    /// keeps the sums for each other fighter that it meets.
    struct AdvantageSums {
        std::int64_t damage = 0;
        std::int64_t decline = 0;
    };
    AdvantageSums AdvantageOver(const BattleObject& otherObj) const;
    /// The terms of this fighter's blows against the other that come of their levels, enchantments, titles, traits and
    /// passive functions, all constant until one of the two units forgets its stats.
    struct Balances {
        Decimal enchant;
        Decimal honor;
        /// The defender's shares of defence from the gaps in level and in enchant level.
        Decimal levelDefence;
        Decimal enchantLevelDefence;
        /// Both balances are exactly 1, as between units of the same enchantments and titles, and multiplying by
        /// them would leave a blow as it is, to the digit.
        bool isEven = false;
        /// The share of a magic blow that the defender wards off.
        Decimal magicDefence;
        /// In ten-thousandths: what the attacker's passive functions add in this mode and against the defender's
        /// monster type, and what the defender's take off in this mode.
        std::int64_t attackBonus = 0;
        std::int64_t defenceBonus = 0;
        /// In ten-thousandths: what both units' passive functions change a blow's final amount by in the attacker's
        /// type of battle.
        std::int64_t finalChange = 0;
        /// In ten-thousandths: what the attacker's edges over the defender add, and what the defender's take off.
        std::int64_t advantage = 0;
        std::int64_t decline = 0;
    };
    /// Works the terms out with `compute` unless they are kept.
    template <class Compute>
    Balances BalancesAgainst(const BattleObject& otherObj, Compute compute) const;
    /// The share of this fighter's physical blows that the other wards off with `defenseStat`, worked out with
    /// `compute` unless it is kept: the last stat's, for as long as the balances are.
    template <class Compute>
    Decimal DefenceAgainst(const BattleObject& otherObj, Decimal defenseStat, Compute compute) const;

    bool _isPlayer1 = true;
    std::uint8_t _slot = 0;
    DecimalVector2 _pos;
    ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2 _prevMoveType = ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_NONE;
    Decimal _moveStartTime;
    Decimal _moveEndTime;
    std::int64_t _maxHp = 0;
    std::int64_t _curHp = 0;
    /// In a snapshot, the change that its record shows. Here and in the next two, damage is positive.
    std::int64_t _changeHpAmount = 0;
    /// The last change in full, and the part of it that fell between 0 and the maximum.
    std::int64_t _changeHpAmountOver = 0;
    std::int64_t _changeHpAmountNotOver = 0;
    /// In a snapshot only.
    Decimal _moveSpeed;
    Shared<Character> _characterData;
    Shared<Monster> _monsterData;
    /// The serial number of a snapshot, which orders records of the same time.
    int _refCount = 0;
    /// The hit points with which the fighter enters; -1 for all of them.
    std::int64_t _realHp = -1;
    /// A summoned fighter does not count toward its side's hit points.
    bool _isSummon = false;
    /// Joined during the battle, and leaves at its end.
    bool _isAdditionObject = false;
    Decimal _battleSizeRatio = 1.0_m;
    /// The fight functions whose buffs and debuffs acted on the fighter in this tick.
    List<int> _actionBuffList;
    int _multiWorldTableSlot = 0;
    RECORD(Record, _isPlayer1, _slot, _pos, _prevMoveType, _moveStartTime, _moveEndTime, _maxHp, _curHp,
           _changeHpAmount, _changeHpAmountOver, _changeHpAmountNotOver, _moveSpeed, _characterData, _monsterData,
           _refCount, _realHp, _isSummon, _isAdditionObject, _battleSizeRatio, _actionBuffList, _multiWorldTableSlot)

    BattlePlayer* _player = nullptr;
    BattleType _battleType = BattleType::Battle_None;
    Decimal _deathTime;

    /// What a fighter holds only while it fights. A snapshot has none of it, which keeps the thousands of them that a
    /// battle records small.
    struct Fighting {
        /// They are tried from the last to the first.
        List<Shared<BaseBattleSkill>> _battleSkillList;
        /// The fighters that this one has brought in, each with the fight function that did it.
        List<std::pair<int, BattleObject*>> _dicSummonList;
        /// The ends of ticks that the fighter has counted down, by which its attack delay and its skills' cool-downs
        /// run (`TickTimer`).
        std::uint64_t _countDowns = 0;
        /// A stun, a knock-back or a pull has stopped the fighter, and the stop has been reported.
        bool _isMoveInvalid = false;

        // The `_remain…` times and the distances are this tick's requests; the others are running.
        Decimal _remainKnockBackTime;
        Decimal _knockBackTime;
        int _knockBackDistance = 0;
        bool _isKnockBackOwner = false;
        Decimal _remainPullTime;
        Decimal _pullTime;
        int _pullDistance = 0;

        // The one enemy that the fighter has been hitting, and how often in a row.
        bool _prevAttackEnemyPlayer = false;
        std::uint8_t _prevAttackEnemy = 0;
        int _prevAttackEnemyCount = 0;

        // What happened in this tick, for skill conditions.
        /// The attackers and skills whose hits a protection charge has blocked.
        List<std::pair<int, int>> _checkProtectionCountList;
        List<int> _conditionBuffTypeList;
        List<int> _conditionDeBuffTypeList;
        List<BattleObject*> _conditionKilledObjList;
        bool _conditionActive = false;
        bool _conditionCriticalActive = false;
        bool _conditionHit = false;
        bool _conditionCriticalHit = false;
        bool _conditionHit_Type1 = false;
        bool _conditionHit_Type2 = false;
        bool _isHitOnTime = false;
        /// A dodge buff that this fighter cast has won its roll.
        bool _isDodge = false;
        bool _isDodge_m = false;

        Memo<std::pair<std::int64_t, std::int64_t>, Decimal> _hpRatio;
        /// What this fighter has worked out about each fighter that it has met.
        struct Matchup {
            const BattleObject* other = nullptr;
            std::optional<AdvantageSums> advantage;
            /// With the stat revisions of both units when they were worked out.
            std::optional<std::pair<std::uint64_t, Balances>> balances;
            /// By the same revisions and the defence stat's exact digits.
            std::optional<std::pair<std::tuple<std::uint64_t, Decimal::Magnitude, int, bool>, Decimal>> defence;
        };
        List<Matchup> _matchups;
        /// The share of defence that the curve gives a defence stat, by the stat's exact digits.
        Memo<std::tuple<Decimal::Magnitude, int, bool>, Decimal> _defenceCurve;
    };
    /// False for a snapshot.
    bool Fights() const { return _fighting != nullptr; }
    /// Throws for a snapshot.
    Fighting& State() const {
        if (!_fighting) ThrowSnapshot();
        return *_fighting;
    }

private:
    Fighting::Matchup& MatchupWith(const BattleObject& otherObj) const;
    bool IsStunnedNow();
    /// The stat revisions of both units, while this fighter fights and both keep their stats.
    std::optional<std::uint64_t> MatchupStamp(const BattleObject& otherObj) const {
        const AliveObject& own = Unit();
        const AliveObject& other = otherObj.Unit();
        if (!_fighting || !own.KeepsStats() || !other.KeepsStats()) return std::nullopt;
        return std::uint64_t{own.StatRevision()} << 32 | other.StatRevision();
    }
    void initializeSkill(const List<int>& additionSkillList, const List<int>& additionSkillLevelList);
    void FireSkills(SkillTrigger trigger) {
        if (_skillTriggers & TriggerBit(trigger)) FireEachReadySkill(trigger);
    }
    void FireEachReadySkill(SkillTrigger trigger);
    bool IgnoresHpChange(Decimal amount);
    /// For a fighter without hit points.
    bool FellBefore(Decimal time) const { return time <= 0 || _deathTime < time; }
    void SufferOverTime(Battle& battle, DeBuffKind kind, BuffKind lessening, DeBuffKind strengthening);
    void SufferDue(Battle& battle, DeBuffKind kind, BuffKind lessening, DeBuffKind strengthening);
    void HealOverTime(Battle& battle);

    [[noreturn]] static void ThrowSnapshot();
    [[noreturn]] static void ThrowOutOfBattle();

    /// A bit for each trigger to which any of the skills can answer.
    unsigned _skillTriggers = 0;
    std::unique_ptr<Fighting> _fighting;
    TickTimer _attackDelay{TickTimer::End::AtZero, nullptr};
};

template <class Compute>
BattleObject::Balances BattleObject::BalancesAgainst(const BattleObject& otherObj, Compute compute) const {
    const std::optional<std::uint64_t> stamp = MatchupStamp(otherObj);
    if (!stamp) return compute();
    auto& kept = MatchupWith(otherObj).balances;
    if (!kept || kept->first != *stamp) kept.emplace(*stamp, compute());
    return kept->second;
}

template <class Compute>
Decimal BattleObject::DefenceAgainst(const BattleObject& otherObj, Decimal defenseStat, Compute compute) const {
    const std::optional<std::uint64_t> stamp = MatchupStamp(otherObj);
    if (!stamp) return compute();
    const std::tuple key{*stamp, defenseStat.Digits(), defenseStat.Scale(), defenseStat.IsNegative()};
    auto& kept = MatchupWith(otherObj).defence;
    if (!kept || kept->first != key) kept.emplace(key, compute());
    return kept->second;
}
