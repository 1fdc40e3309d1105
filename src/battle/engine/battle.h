#pragma once

#include "battle/engine/battle_action_format.h"
#include "battle/engine/battle_player.h"
#include "battle/engine/damage/battle_damage_meter.h"
#include "battle/engine/damage/hit.h"

/// One battle between two sides, computed tick by tick in decimals and without a random generator, so that the same
/// inputs always give the same records. The server computes it too: every formula, order and rounding is a contract.
///
///     BattleContext context;
///     context._playerContext1.Add(hero->Copy());
///     context._playerContext2._userId = dungeonId;
///     const auto battle = Battle::Create(BattleType::Battle_Occupy_Dungeon);
///     if (battle->Initialize(context)) battle->PlayToEnd();
class Battle {
public:
    using BattleType = ::BattleType;

    static constexpr int _posXMin = 21;
    static constexpr int _posXMax = 1260;
    /// The seconds of one tick.
    static constexpr Decimal _timeTerm = 0.1_m;
    static constexpr int _maxBattleObjectCount = 8;

    /// A battle of the type's own class; empty for a value that is no type of battle.
    static Shared<Battle> Create(BattleType type);
    explicit Battle(BattleType type);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    virtual ~Battle();

    // Both set up the sides and choose a start row unless one is set. False when a side cannot fight.
    /// From what each side brings; a boss keeps the state it was brought in.
    bool Initialize(const BattleContext& context);
    /// For sides whose fighters have been added already; a boss's type reads the state the server holds of it from
    /// `params`.
    bool Initialize(const BattleOwner& player1, const BattleOwner& player2, const BattleParams& params = {});
    /// What the owners' form does to a boss after set-up, for a server that sets the sides up from what each brings.
    void SetUpBoss(const BattleParams& params);
    /// Reads the time limit, and the tuning values that all battles share.
    void loadConfigValue();
    /// Most types count as started only once something has been recorded.
    bool Start() const;
    /// Whether the scene steps it while showing it, instead of replaying its records.
    bool IsLive() const { return _version >= 2; }
    /// One tick. True when the battle has ended, in this tick or before.
    bool Play();
    /// Loads the configuration and plays every tick.
    void PlayToEnd();

    const Shared<BattlePlayer>& getPlayer1() const { return _player1; }
    const Shared<BattlePlayer>& getPlayer2() const { return _player2; }

    void AddBattleActionFormat(Shared<BattleActionFormat> format) { _listData.Add(std::move(format)); }
    /// Appends a record of the present time, for the caller to fill.
    const Shared<BattleActionFormat>& AddRecord(ActionTypes::ACTION_TYPE_1 type1, std::uint8_t type2);
    // Record what a buff or a debuff of `source` did to `target`.
    void AddEffectRecord(BuffKind kind, BattleObject& source, BattleObject& target, std::int64_t change);
    void AddEffectRecord(DeBuffKind kind, BattleObject& source, BattleObject& target, std::int64_t change);

    /// Replaces a negative `seed` with a random row that leaves room for a whole battle.
    static void getStartFightRandomSeed(int& seed);
    static int getBattleRand(bool isPlayer1, Decimal time, std::uint8_t slot, int startRandom);
    static bool isCritical(Decimal time, const BattleObject& obj);

    /// The hit points that the caller is to take from the target; negative when its reductions pass 100 %. Shields
    /// have been used up and reflections dealt by then.
    static std::int64_t getDamage(const Hit& hit);
    /// The same for a blow of a fixed amount.
    static std::int64_t getStaticDamage(const Hit& hit, Decimal staticDamage);
    /// Applies defence, the balances, the bonuses of the mode and the advantages to one raw amount. `balances` are
    /// the attacker's against the defender.
    static Decimal CalcDamage(BattleObject& attackObj, Decimal attackAmount, Decimal defenceValue,
                              const BattleObject::Balances& balances);
    static Decimal CalcAdvantage(Decimal val, const BattleObject::Balances& balances);

    /// The share of a physical blow that is warded off, with the attacker's balances against the one hit.
    static Decimal getBattleDefense(const BattleObject& hitObj, const BattleObject& attackObj, Decimal defenseStat,
                                    const BattleObject::Balances& balances);
    static Decimal getBattleDefaultDefense(Decimal defenseStat);
    /// For screens outside a battle, where the tuning values may not have been loaded.
    static Decimal getBattleDefaultDefenseLoadConfig(Decimal defenseStat);
    static Decimal getBattleLevelDefense(int hitObjLevel, int attackObjLevel);
    static Decimal getBattleEnchantLevelDefense(int hitObjEnchantLevel, int attackObjEnchantLevel);
    // Multipliers near 1.
    static Decimal getBattleEnchantBalance(const BattleObject& attackObj, const BattleObject& defenceObj);
    static Decimal getHonorBalance(const BattleObject& attackObj, const BattleObject& defenceObj);
    /// Both of those, and the defender's shares of defence, at once.
    static BattleObject::Balances getBattleBalances(const BattleObject& attackObj, const BattleObject& defenceObj);

    /// Lets a protection charge block the hit, or else the shields absorb it. `skill` is null for a normal attack.
    static void CheckProtection(BattleObject& hitObj, const BattleObject& attackObj, Decimal& totalDamage,
                                const DesignSkillData* skill);
    /// Answers the damage that gets through.
    static Decimal AbsorbWithShield(BattleObject& hitObj, Decimal damage);
    static void CheckReflectionHeal(BattleObject& hitObj, BattleObject& attackObj, Decimal totalDamage);
    static void CheckReflection(BattleObject& hitObj, BattleObject& attackObj, Decimal totalDamage);

    /// From version 2 on, every change between walking and standing is recorded.
    int _version = 0;
    BattleType _battleType;
    List<Shared<BattleActionFormat>> _listData;
    Decimal _time = 0.0_m;
    Decimal _timeLimit = 90.0_m;
    /// The row of the random table for the first tick; negative until it is chosen.
    int _startFightRandomSeed = -1;
    const Shared<BattlePlayer> _player1 = MakeShared<BattlePlayer>();
    const Shared<BattlePlayer> _player2 = MakeShared<BattlePlayer>();
    List<Shared<BattleObject>> _initPlayer1ObjectList;
    List<Shared<BattleObject>> _initPlayer2ObjectList;
    /// Snapshots show every fighter on the other side.
    bool _order = false;
    Shared<BattleDamageMeter> _battleDamageMeter = MakeShared<BattleDamageMeter>();
    /// The snapshots taken so far.
    int _refCount = 0;
    bool _isEnd = false;
    /// While a fighter looks for a reason to stand, the number of that look, and 0 otherwise. Nothing moves, falls or
    /// is thrown during one, so a target search that found nobody in it finds nobody again.
    std::uint32_t _standingCheck = 0;
    /// Counts the skills that asking has fired or brought into force.
    std::uint64_t _skillChanges = 0;

protected:
    /// Gives the first fighter of side 2 the state in which the server holds the boss.
    virtual void AdjustBoss(BattleObject& /*boss*/, const BattleParams&) {}
    virtual void CalcBattleReward() { _player1->getHonorPoint(_battleType); }

private:
    using MoveType = ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2;

    void InitializeData();
    template <class Action>
    void ForEachFighter(int count, Action action);
    template <class Action>
    void ForEachStanding(int count, Action action);
    template <class Action>
    void TriggerPasses(int count, Action action);
    void KeepStats(bool keep);
    static void initRefData(BattlePlayer& player);

    bool _keepsStats = false;
    std::uint32_t _standingChecks = 0;
    bool MustSlayBoss() const;
    std::optional<std::uint8_t> ResultOfSide1() const;
    bool isBattleEnd();
    void Finish(int count);

    bool setSkillFormat(BattleObject& obj);
    void setAttackFormat(BattleObject& obj);
    void setMoveFormat(BattleObject& obj);
    bool isMove(BattleObject& obj, MoveType& moveType);
    bool HasReasonToStand(BattleObject& obj);
    void setJumpFormat(BattleObject& obj);
    void setBuffStartFormat(BattleObject& obj);
    void setBuffEndFormat(BattleObject& obj);
};
