#pragma once

#include "design/core/world_id.h"
#include "model/base_object.h"
#include "model/buff_reserve.h"
#include "model/buff_table.h"
#include "model/memo.h"
#include "model/passive_functions.h"
#include "model/set_item_data.h"
#include "state/records/industry.h"
#include "state/records/union_data.h"

struct DesignHonorVestitureData;
struct DesignSkillData;
enum class MonsterBossType;

/// A hero or a monster: what fights, with its skills, honour titles, bonuses and buffs.
///
/// No stat is stored; each getter works it out from the design rows. The getters ask the buff tables, so during a
/// battle every call counts (see `BuffTable`).
class AliveObject : public BaseObject {
public:
    static constexpr int kSkillSlotCount = 10;
    static constexpr int kWorldCount = static_cast<int>(WorldID::Size);
    static constexpr int kObjectTypeCharacter = 1;
    static constexpr int kObjectTypeMonster = 2;

    /// Forgets everything that a battle gave the object.
    void Init();
    /// While a unit fights, the battle alone writes its fields, so each battle stat is kept until a buff, a debuff
    /// or `ForgetStats` changes it. Outside a battle every getter works its stat out afresh.
    void KeepStats(bool keep);
    void ForgetStats() { ++_statRevision; }
    bool KeepsStats() const { return _keepStats; }
    /// Moves whenever what the unit is made of may have changed, buffs aside.
    std::uint32_t StatRevision() const { return _statRevision; }

    virtual int getLevel() const = 0;
    virtual std::uint8_t getFightType() const = 0;
    virtual int getAttackType() const = 0;
    /// Any attack type but 1 is magic.
    bool IsPhysical() const { return getAttackType() == 1; }
    int getSize() const {
        if (_keepStats && _size && _size->first == _statRevision) return _size->second;
        return WorkOutSize();
    }
    virtual int getBaseSize() const = 0;
    virtual int getCamp() const = 0;
    virtual int getMonsterType() const = 0;
    virtual int getAttributeType() const = 0;
    virtual MonsterBossType getBossType() const = 0;
    virtual int getCountry() const = 0;
    virtual int getObjectType() const = 0;
    /// The property by which target filters and advantages tell fighters apart: kinds 1 to 7 are the fight type, camp,
    /// monster type, attribute, boss type, country and object type.
    int GetTrait(int kind) const;

    virtual std::int64_t getHp(bool isIndustry = true, bool isUnion = true) const = 0;
    virtual std::int64_t getAttack(bool isIndustry = true, bool isUnion = true) const = 0;
    virtual std::int64_t getDefense(bool isIndustry = true, bool isUnion = true) const = 0;
    virtual std::int64_t getHpBase() const = 0;
    virtual std::int64_t getAttackBase() const = 0;
    virtual std::int64_t getDefenseBase() const = 0;
    virtual std::int64_t getBattleHp() const = 0;
    std::int64_t getBattleAttack() const;
    std::int64_t getBattleDefense() const;
    /// Group A is hit points, attack and defence; group B the exploration stats.
    std::int64_t getSumStatA() const { return getHp() + getAttack() + getDefense(); }
    std::int64_t getAvgStatA() const { return AverageOfThree(getSumStatA()); }
    virtual int getSumStatB() const = 0;
    virtual int getAvgStatB() const = 0;

    virtual Decimal getMoveSpeed() const {
        return Kept(KeptStat::MoveSpeed, [this] { return Max(0, UnboundedMoveSpeed()); });
    }
    /// The seconds between attacks.
    Decimal getAttackSpeed() const;
    /// Attacks per second.
    Decimal getAttackSpeed2() const;
    /// Asked many times a tick by the tests of reach, so a kept one is answered inline.
    int getAttackDistance() const {
        return Kept(KeptStat::AttackDistance, [this] { return WorkOutAttackDistance(); });
    }
    /// The attack distance as kept, if asking for it now would work nothing out.
    std::optional<int> KeptAttackDistance() const {
        return IsKept(KeptStat::AttackDistance)
                   ? std::optional(static_cast<int>(_kept[static_cast<int>(KeptStat::AttackDistance)].whole))
                   : std::nullopt;
    }
    /// Whether asking for the attack interval now would work nothing out, and so would do nothing.
    bool KeepsAttackSpeed() const { return IsKept(KeptStat::AttackInterval); }
    int getCriticalChance() const;
    std::int64_t getCriticalDamage() const;
    Decimal getMoveSpeedBase() const { return std::max(0, Rates().moveSpeed); }
    Decimal getAttackSpeedBase() const { return Rates().attackSpeed; }
    int getAttackDistanceBase() const { return Rates().attackDistance; }
    int getCriticalChanceBase() const { return Rates().criticalChance; }
    std::int64_t getCriticalDamageBase() const { return Rates().criticalDamage; }

    int getAttributeAttk(int attributeType) const;
    /// May be negative.
    int getAttributeDef(int attributeType) const;
    virtual Decimal getIncreaseDamageForMonsterType(int monsterType) const = 0;
    virtual Decimal getReflectionCorrectionLevel(Decimal varA, Decimal varB) const = 0;
    virtual Decimal getItemEnchantTotalValue() const = 0;

    /// Slot 0 is the base skill. With `checkGrade`, a slot that the grade has not opened yet is empty.
    virtual Shared<DesignSkillData> getDesignSkill(int slot, bool checkGrade) const = 0;
    Shared<DesignSkillData> getSpecialDesignSkill() const;
    /// 0 for a slot outside 1 to 10.
    std::uint8_t getSkillEnchantLevel(int slot) const;
    /// A slot outside 1 to 10 is ignored.
    void setSkillEnchantLevel(int slot, int level);
    /// Slots beyond the list go to 0.
    void setSkillEnchantLevel(const List<std::uint8_t>& levels);
    /// A function without a condition matches every `condition`.
    SkillFunctions GetSkill(SkillKind kind, int condition = 0) const { return Passives().Find(kind, condition); }
    /// Valid until the object next changes.
    virtual const PassiveFunctions& Passives() const = 0;

    virtual Shared<DesignHonorVestitureData> GetHonorVestiture(WorldID world) const = 0;
    std::uint8_t GetHonorVestitureLevel(WorldID world) const;
    void SetHonorVestitureLevel(WorldID world, std::uint8_t level);
    std::int16_t GetSumHonorVestitureLevel() const;

    /// By set id. The sets stay as they were until `ResetSetItemData`, whatever happens to the equipment.
    const OrderedMap<int, Shared<SetItemData>>& GetSetItemData() const;
    SkillFunctions GetSetItemFunctionAll() const;
    void ResetSetItemData();

    // `acted` receives the fight function of each value reported; `slot` picks an entry's first or second value.
    BuffValues BuffList(int key, List<int>* acted = nullptr, int slot = 1) const {
        return _buffList.QueryKey(key, acted, slot);
    }
    BuffValues DeBuffList(int key, List<int>* acted = nullptr, int slot = 1) const {
        return _deBuffList.QueryKey(key, acted, slot);
    }
    BuffValues getBuffList(BuffKind kind, List<int>* acted = nullptr, int slot = 1) const {
        return _buffList.Query(kind, acted, slot);
    }
    BuffValues getDeBuffList(DeBuffKind kind, List<int>* acted = nullptr, int slot = 1) const {
        return _deBuffList.Query(kind, acted, slot);
    }
    int GetActiveBuffCount() const { return _buffList.CountActive(); }
    int GetActiveDeBuffCount() const { return _deBuffList.CountActive(); }
    /// Uses up the groups of a kind in key order until `value1` is met.
    void decreaseBuffValue(BuffKind kind, Decimal value1, Decimal value2 = 0);
    const List<BuffData>& getBuffEndList() { return _buffList.TakeEnded(); }
    const List<DeBuffData>& getDeBuffEndList() { return _deBuffList.TakeEnded(); }

    // A slot's skill is used at its enchant level plus 1, and so is the special skill.
    std::uint8_t _skill1EnchantLevel = 0;
    std::uint8_t _skill2EnchantLevel = 0;
    std::uint8_t _skill3EnchantLevel = 0;
    std::uint8_t _skill4EnchantLevel = 0;
    std::uint8_t _skill5EnchantLevel = 0;
    std::uint8_t _skill6EnchantLevel = 0;
    std::uint8_t _skill7EnchantLevel = 0;
    std::uint8_t _skill8EnchantLevel = 0;
    std::uint8_t _skill9EnchantLevel = 0;
    std::uint8_t _skill10EnchantLevel = 0;
    std::uint8_t _honorVestiture0 = 0;
    std::uint8_t _honorVestiture1 = 0;
    std::uint8_t _honorVestiture2 = 0;
    std::uint8_t _honorVestiture3 = 0;
    std::uint8_t _honorVestiture4 = 0;
    std::uint8_t _honorVestiture5 = 0;
    int _specialSkillId = 0;
    std::uint8_t _specialSkillLevel = 0;
    bool _isLock = false;
    Decimal _sizeRatio = 1.0_m;
    /// Above 0 for a friend's leader.
    int _friendsUserId = 0;
    int _skinId = 0;
    /// The bonuses with which the server says that the unit enters a battle.
    List<GetIndustryPramOutPutData> _initIndustryDataList;
    List<UnionDataParam> _initUnionDataList;
    RECORD(BaseObject, _skill1EnchantLevel, _skill2EnchantLevel, _skill3EnchantLevel, _skill4EnchantLevel,
           _skill5EnchantLevel, _skill6EnchantLevel, _skill7EnchantLevel, _skill8EnchantLevel, _skill9EnchantLevel,
           _skill10EnchantLevel, _honorVestiture0, _honorVestiture1, _honorVestiture2, _honorVestiture3,
           _honorVestiture4, _honorVestiture5, _specialSkillId, _specialSkillLevel, _isLock, _sizeRatio, _friendsUserId,
           _skinId, _initIndustryDataList, _initUnionDataList)

    /// The bonuses of another account, which apply in place of the player's own.
    List<GetIndustryPramOutPutData> _industryDataList;
    List<UnionDataParam> _unionDataList;

    mutable BuffTable<BuffKind> _buffList;
    mutable BuffTable<DeBuffKind> _deBuffList;
    /// Given during this tick; they come into force at its end.
    BuffReserve<BuffKind> _reserveBuffList;
    BuffReserve<DeBuffKind> _reserveDeBuffList;
    /// Further skills for one battle, and their levels.
    List<int> _additionSkillList;
    List<int> _additionSkillLevelList;

protected:
    /// The design columns that heroes and monsters treat alike.
    struct DesignRates {
        int moveSpeed = 0;
        Decimal attackSpeed;
        int attackDistance = 0;
        int criticalChance = 0;
        int criticalDamage = 0;
        int attributeStatGroup = 0;

        template <class Row>
        static DesignRates Of(const Row& row) {
            return {row._moveSpeed,      Decimal::TryParse(row._attackSpeed).value_or(0),
                    row._attackDistance, row._criticalChance,
                    row._criticalDamage, row._attributeStat};
        }
    };

    /// The kinds of skill function, buff and debuff that act on one stat.
    struct StatKinds {
        SkillKind skill;
        BuffKind buffSum;
        BuffKind buffRatio;
        DeBuffKind debuff;
    };
    // Hit points have no buff that adds an amount.
    static constexpr StatKinds kHpKinds{SkillKind::stat_hp, BuffKind::none, BuffKind::increase_hp_mul,
                                        DeBuffKind::decrease_hp_mul};
    static constexpr StatKinds kDefenseKinds{SkillKind::stat_defense, BuffKind::defense_sum, BuffKind::defense_mul,
                                             DeBuffKind::defense_mul};
    const StatKinds& AttackKinds() const;

    /// The attributes whose stats a battle keeps: the five colours.
    static constexpr int kKeptAttributes = 5;
    enum class KeptStat {
        BattleHp,
        BattleAttack,
        BattleDefense,
        AttackSpeed,
        AttackInterval,
        MoveSpeed,
        AttackDistance,
        CriticalChance,
        CriticalDamage,
        /// Of each of the first attributes, the attack and then the defence.
        AttributeAttack,
        AttributeDefence = AttributeAttack + kKeptAttributes,
        Count = AttributeDefence + kKeptAttributes
    };
    static KeptStat NthKept(KeptStat first, int attributeType) {
        return static_cast<KeptStat>(static_cast<int>(first) + attributeType - 1);
    }
    /// The stat as last worked out, or else `compute()`, which is kept unless its queries re-armed an entry or rolled
    /// for one. A kept stat outlives changes to the buffs of kinds that it did not read, and one that read a volatile
    /// group lasts only until an entry ends or comes to its turn.
    template <class Compute>
    auto Kept(KeptStat stat, Compute compute) const -> decltype(compute()) {
        if (!_keepStats) return compute();
        const KeptValue& kept = _kept[static_cast<int>(stat)];
        if (!IsFresh(kept)) return KeptInBattle(stat, compute);
        NoteReadsOf(kept);
        return kept.template As<decltype(compute())>();
    }
    template <class Compute>
    [[gnu::noinline]] auto KeptInBattle(KeptStat stat, Compute compute) const -> decltype(compute()) {
        using Value = decltype(compute());
        KeptValue& kept = _kept[static_cast<int>(stat)];
        if (StillHolds(kept)) {
            NoteReadsOf(kept);
            return kept.template As<Value>();
        }
        const std::uint64_t stamp = Stamp();
        const std::uint64_t stirs = BuffStirs();
        const std::uint32_t volatileReads = _buffList.VolatileReads() + _deBuffList.VolatileReads();
        const std::uint64_t outerBuffReads = _buffList.TakeReads();
        const std::uint64_t outerDeBuffReads = _deBuffList.TakeReads();
        const Value value = compute();
        const std::uint64_t buffReads = _buffList.TakeReads();
        const std::uint64_t deBuffReads = _deBuffList.TakeReads();
        _buffList.NoteReads(outerBuffReads | buffReads);
        _deBuffList.NoteReads(outerDeBuffReads | deBuffReads);
        if (stirs == BuffStirs() && Stamp() == stamp) {
            const bool readVolatile = volatileReads != _buffList.VolatileReads() + _deBuffList.VolatileReads();
            kept = {stamp,     _buffList.Revision(), _deBuffList.Revision(), _statRevision,
                    buffReads, deBuffReads,          CountDowns(),           readVolatile};
            if constexpr (std::is_same_v<Value, Decimal>)
                kept.decimal = value;
            else
                kept.whole = value;
        }
        return value;
    }

    enum class Critical { Chance, Damage };

    virtual DesignRates ReadRates() const = 0;
    virtual Decimal WithCriticalBonus(Decimal value, Critical) const { return value; }
    virtual OrderedMap<int, Shared<SetItemData>> FindWornSets() const { return {}; }

    /// What the passive functions of a stat's own kind, of its group and of all stats add.
    std::int64_t SkillBonus(SkillKind own, SkillKind group = SkillKind::stat_battle) const;
    Decimal WithBuffs(Decimal value, const StatKinds& kinds) const;
    Decimal WithDebuffs(Decimal value, const StatKinds& kinds) const;
    Decimal UnboundedMoveSpeed() const;
    static std::int64_t Balanced(std::int64_t stat, Decimal balance) { return ToInt64(Round(stat * balance)); }
    static std::int64_t AverageOfThree(std::int64_t sum) { return sum / 3 - (sum % 3 < 0 ? 1 : 0); }

    /// The slot's skill out of a design row's list, which begins with the base skill.
    Shared<DesignSkillData> SkillInSlot(const List<int>& skillIds, int slot) const;
    void AddSkillFunctions(PassiveFunctions& passives, int slotCount) const;

    /// Everything of this class that the passive functions depend on, but for the addition skills.
    struct SkillInputs {
        int designId;
        int specialSkillId;
        int setItemRevision;
        /// The eleven enchant levels, a byte each.
        std::uint64_t levels1To5;
        std::uint64_t otherLevels;
        bool operator==(const SkillInputs&) const = default;
    };
    SkillInputs ReadSkillInputs() const {
        const auto pack = [](auto... levels) {
            std::uint64_t packed = 0;
            ((packed = packed << 8 | levels), ...);
            return packed;
        };
        return {_designId, _specialSkillId, _setItemRevision,
                pack(_skill1EnchantLevel, _skill2EnchantLevel, _skill3EnchantLevel, _skill4EnchantLevel,
                     _skill5EnchantLevel),
                pack(_skill6EnchantLevel, _skill7EnchantLevel, _skill8EnchantLevel, _skill9EnchantLevel,
                     _skill10EnchantLevel, _specialSkillLevel)};
    }
    /// True, once, when the addition skills are not those of the last call.
    bool NoteAdditionSkillChange() const;
    /// In a battle only `ForgetStats` announces a change of what the passive functions are made of, so `memo` is
    /// read without checking its inputs until then; elsewhere, and after that, `refresh` checks them.
    template <class Inputs, class Refresh>
    const PassiveFunctions& KeptPassives(const Memo<Inputs, PassiveFunctions>& memo, Refresh refresh) const {
        if (_keepStats && _passivesRevision == _statRevision && memo.Last()) return *memo.Last();
        const PassiveFunctions& passives = refresh();
        if (_keepStats) _passivesRevision = _statRevision;
        return passives;
    }

private:
    const DesignRates& Rates() const;
    /// A balance of the game's configuration, which in a battle is read once for each `ForgetStats`.
    enum class Balance { Attack, MagicAttack, Defense, Count };
    Decimal ConfigBalance(Balance balance) const;
    int WorkOutSize() const;
    int WorkOutAttackDistance() const;
    Decimal RaisedRate(Decimal base, const StatKinds& kinds) const;
    Decimal Speed(Decimal base, const StatKinds& kinds, BuffKind relief) const;
    int AttributeChange(SkillKind skill, BuffKind buff, DeBuffKind debuff, int attributeType) const;

    struct KeptValue {
        template <class Value>
        Value As() const {
            if constexpr (std::is_same_v<Value, Decimal>)
                return decimal;
            else
                return static_cast<Value>(whole);
        }

        /// 0 before the first.
        std::uint64_t stamp = 0;
        // What it was worked out from.
        std::uint32_t buffRevision = 0;
        std::uint32_t deBuffRevision = 0;
        std::uint32_t statRevision = 0;
        std::uint64_t buffReads = 0;
        std::uint64_t deBuffReads = 0;
        std::uint64_t countDowns = 0;
        bool readVolatile = false;
        Decimal decimal;
        std::int64_t whole = 0;
    };
    /// A stat worked out from a kept one reads what that one read.
    void NoteReadsOf(const KeptValue& kept) const {
        _buffList.NoteReads(kept.buffReads);
        _deBuffList.NoteReads(kept.deBuffReads);
        if (kept.readVolatile) _buffList.NoteVolatileRead();
    }
    /// Whether a kept stat whose stamp has moved still holds, because only buffs of kinds that it did not read have
    /// changed; it is then stamped anew.
    bool StillHolds(KeptValue& kept) const {
        if (kept.stamp == 0 || kept.statRevision != _statRevision ||
            (kept.readVolatile && kept.countDowns != CountDowns()) ||
            !_buffList.UnchangedSince(kept.buffRevision, kept.buffReads) ||
            !_deBuffList.UnchangedSince(kept.deBuffRevision, kept.deBuffReads))
            return false;
        kept.stamp = Stamp();
        kept.buffRevision = _buffList.Revision();
        kept.deBuffRevision = _deBuffList.Revision();
        return true;
    }
    bool IsKept(KeptStat stat) const {
        KeptValue& kept = _kept[static_cast<int>(stat)];
        return _keepStats && (IsFresh(kept) || StillHolds(kept));
    }
    /// Whether a kept stat holds with no more to check: nothing has changed since it was stamped, and it read no
    /// volatile group, whose entries come to their turn without a change of revision.
    bool IsFresh(const KeptValue& kept) const { return kept.stamp == Stamp() && !kept.readVolatile; }
    std::uint64_t CountDowns() const { return std::uint64_t{_buffList.CountDowns()} + _deBuffList.CountDowns(); }
    /// The three revisions only ever rise, so their sum changes whenever one of them does. Never 0.
    std::uint64_t Stamp() const {
        return std::uint64_t{1} + _buffList.Revision() + _deBuffList.Revision() + _statRevision;
    }

    bool _keepStats = false;
    std::uint32_t _statRevision = 0;
    mutable std::optional<std::uint32_t> _passivesRevision;
    mutable std::array<KeptValue, static_cast<int>(KeptStat::Count)> _kept;
    mutable std::array<std::optional<std::pair<std::uint32_t, Decimal>>, static_cast<int>(Balance::Count)> _balances;
    /// The size reads no buff, so in a battle it is kept, with the stat revision, until `ForgetStats`.
    mutable std::optional<std::pair<std::uint32_t, int>> _size;
    mutable bool _setItemDataInit = false;
    mutable OrderedMap<int, Shared<SetItemData>> _setItemData;
    int _setItemRevision = 0;
    mutable List<int> _notedAdditionSkills;
    mutable List<int> _notedAdditionLevels;
    Memo<int, DesignRates> _rates;
    Memo<Decimal, Decimal> _attackInterval;
};
