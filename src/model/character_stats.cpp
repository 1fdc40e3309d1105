// A hero's stats. The server computes the same, so the order and the rounding of every step matter.

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_enchant.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_promotion.h"
#include "design/core/heroes/design_character_upgrade_price.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/core/heroes/lord/design_lord_level.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "model/ratio.h"

namespace {

using HeroUnion = Character::UnionFunction;

// The order is a contract: DesignColumns, GrowthColumns and both BonusColumns fill their arrays in
// it, LordUnionOf indexes with the first four, and IsBattleStat and Management compare positions.
// A stat moved here must move in all of them, or a hero reads a neighbouring column.
enum HeroStat {
    kHp,
    kAttack,
    kMagicAttack,
    kDefense,
    kMobility,
    kSearch,
    kLucky,
    kProduce,
    kExcavate,
    kTransport,
    kHeroStatCount
};
using HeroStatValues = std::array<std::int64_t, kHeroStatCount>;

// Matched against the design row's _fightType in UnionsOf, so the numbering from 1 must stay that
// of the design data; unlisted values get no class union.
enum FightType { kGuardman = 1, kSwordman, kArcher, kMage, kHealer };

enum Width { k32Bits, k64Bits };

bool IsBattleStat(HeroStat stat) { return stat <= kDefense; }
bool IsAttackStat(HeroStat stat) { return stat == kAttack || stat == kMagicAttack; }

HeroStatValues DesignColumns(const DesignCharacterData& row) {
    return {row._hp,     row._attack, row._attack_m, row._defense,  row._mobility,
            row._search, row._lucky,  row._produce,  row._excavate, row._transport};
}

/// In tenths.
HeroStatValues GrowthColumns(const DesignCharacterData& row) {
    return {row._growHp,     row._growAttack, row._growAttack_m, row._growDefense,  row._growMobility,
            row._growSearch, row._growLucky,  row._growProduce,  row._growExcavate, row._growTransport};
}

// A lord level row feeds just the four battle stats. The rest of the array is zero-initialised, so
// BonusOf gives 0 from kMobility on.
HeroStatValues BonusColumns(const DesignLordLevelData& row) {
    return {row._plusHp, row._plusAttack, row._plusAttack_m, row._plusDefense};
}

template <class Row>
HeroStatValues BonusColumns(const Row& row) {
    return {row._plusHp,     row._plusAttack, row._plusAttack_m, row._plusDefense,  row._plusMobility,
            row._plusSearch, row._plusLucky,  row._plusProduce,  row._plusExcavate, row._plusTransport};
}

// A null row counts as a bonus of 0, so callers can add promotion, enchant and honour rows without
// testing them.
template <class Row>
std::int64_t BonusOf(const Shared<Row>& row, HeroStat stat) {
    return row ? BonusColumns(*row)[stat] : 0;
}

// Holds four entries, so `stat` must be a battle stat; anything from kMobility on would index past
// the end.
HeroUnion LordUnionOf(HeroStat stat) {
    constexpr std::array kFunctions{HeroUnion::Lord_Hp, HeroUnion::Lord_Attack, HeroUnion::Lord_AttackM,
                                    HeroUnion::Lord_Defense};
    return kFunctions[stat];
}

/// The union functions that raise the stats of one fight type.
struct ClassUnions {
    HeroUnion hp = HeroUnion::None;
    HeroUnion attack = HeroUnion::None;
    HeroUnion defense = HeroUnion::None;
    HeroUnion moveSpeed = HeroUnion::None;
    HeroUnion criticalChance = HeroUnion::None;
    HeroUnion criticalDamage = HeroUnion::None;

    // Both attack stats share the attack function, so a mage's kMagicAttack gives Mage_Attack. Any
    // other stat except hit points and defence lands there too, so pass battle stats only.
    HeroUnion Of(HeroStat stat) const { return stat == kHp ? hp : stat == kDefense ? defense : attack; }
};

ClassUnions UnionsOf(const DesignCharacterData& hero) {
    using enum HeroUnion;
    // A lord gets None throughout: the lord's battle stats take the Lord_ functions in
    // WithAccountBonuses, while move speed and criticals pass through WithClassUnion unchanged.
    if (hero._isLord) return {};
    switch (hero._fightType) {
    case kGuardman: return {.hp = Guardman_Hp, .defense = Guardman_Defence, .moveSpeed = Guardman_Move};
    case kSwordman: return {.hp = Sowrdman_Hp, .attack = Sowrdman_Attack, .defense = Sowrdman_Defence};
    case kArcher:
        return {.attack = Archer_Attack,
                .criticalChance = Archer_Critical_Percent,
                .criticalDamage = Archer_Critical_Damage};
    case kMage: return {.hp = Mage_Hp, .attack = Mage_Attack, .criticalDamage = Mage_Critical_Damage};
    case kHealer: return {.hp = Healer_Hp, .attack = Healer_Attack, .criticalChance = Healer_Critical_Percent};
    default: return {};
    }
}

}  // namespace

/// The rows that a hero's design, grade, level, enchant level and honour titles select.
struct Character::StatRows {
    Shared<DesignCharacterJobData> job;
    Shared<DesignCharacterUpgradePriceData> level;
    Shared<DesignLordLevelData> lordLevel;
    Shared<DesignCharacterPromotionData> promotion;
    Shared<DesignCharacterEnchantData> enchant;
    std::array<Shared<DesignHonorVestitureData>, kWorldCount> honors;
    int lastEnchantLevel = 0;
};

// Looks the rows up again only when one of these ten inputs has changed. A lookup that comes to
// depend on another field needs that field in RowInputs as well, or stale rows are served.
const Character::StatRows& Character::Rows() const {
    const RowInputs inputs{_designId,        _grade,           _level,           _enchantLevel,    _honorVestiture0,
                           _honorVestiture1, _honorVestiture2, _honorVestiture3, _honorVestiture4, _honorVestiture5};
    return *_statRows.Get(inputs, [this] {
        auto rows = MakeShared<StatRows>();
        rows->job = getDesignCharacterJob();
        rows->level = getDesignUpgradePrice();
        if (isLord()) rows->lordLevel = Tables().getDesignLordLevel(_designId, _level);
        rows->promotion = getGradePromotion();
        rows->enchant = getDesignCharacterEnchant();
        for (int i = 0; i < kWorldCount; ++i) rows->honors[i] = GetHonorVestiture(static_cast<WorldID>(i));
        rows->lastEnchantLevel = Tables().GetDesignCharacterMaxEnchant(_designId);
        return rows;
    });
}

/// The steps from which the ten stats of one hero are built.
class HeroStatFormulas {
public:
    // Keeps references to the hero and its rows, so build one for a single calculation and do not
    // hold it while the hero changes. The design row must exist, as it is dereferenced here.
    explicit HeroStatFormulas(const Character& hero)
        : _hero(hero), _design(*hero.getDesignData()), _rows(hero.Rows()) {}

    HeroStat AttackStat() const { return _hero.IsPhysical() ? kAttack : kMagicAttack; }

    /// From the design row, the level and the grade.
    Decimal Base(HeroStat stat) const {
        const std::int64_t fixed = DesignColumns(_design)[stat] + BonusOf(_rows.promotion, stat);
        // The lord's battle stats come from the lord level row instead of growth; the lord's other
        // stats still grow like any hero's.
        if (_design._isLord && IsBattleStat(stat)) return fixed + BonusOf(_rows.lordLevel, stat);
        // Growth is per point of _growStat and keeps its fraction: a design column of 100, a
        // promotion bonus of 20, growth 15 and _growStat 7 give 120 + 15 * 7 * 0.1 = 130.5.
        return fixed + GrowthColumns(_design)[stat] * _rows.level->_growStat * 0.1_m;
    }

    /// With the enchant level, the honour titles and the passive functions as well.
    Decimal Trained(HeroStat stat, SkillKind own, SkillKind group = SkillKind::stat_battle) const {
        // The bonuses are summed as a whole number and added to the unrounded base, so 130.5 with
        // a bonus of 40 becomes 170.5. Rounding is left to the callers.
        std::int64_t bonus = BonusOf(_rows.enchant, stat) + Transcendence(stat) + _hero.SkillBonus(own, group);
        for (const auto& honor : _rows.honors) bonus += BonusOf(honor, stat);
        return Base(stat) + bonus;
    }

    /// The lord takes the union bonus first, every other hero last. A step that is not asked for keeps the fraction.
    Decimal WithAccountBonuses(Decimal value, HeroStat stat, bool isIndustry, bool isUnion) const {
        if (_design._isLord) {
            // The second step works on the result of the first, and each is handed a 64-bit whole
            // number, so swapping them would round at other points and could change the total.
            if (isUnion) value = _hero.CalcUnionValue(ToInt64(value), LordUnionOf(stat), _design._index, true);
            if (isIndustry) value = _hero.CalcIndustryValue(ToInt64(value), IndustryFunctionType::Lord_Buff, 0, true);
            return value;
        }
        // Character_Attack is the group for hit points and defence as well as attack, because all
        // three stats come through here.
        if (isIndustry) value = WithIndustries(value, IndustryFunctionType::Character_Attack);
        return isUnion ? WithClassUnion(_hero, value, UnionsOf(_design).Of(stat)) : value;
    }

    /// The union is handed the value as a whole number of the stat's width.
    static Decimal WithClassUnion(const Character& hero, Decimal value, HeroUnion function, Width width = k64Bits) {
        // Returning before the conversion keeps the fraction: a move speed of 3.5 without a union
        // function stays 3.5 instead of being made whole.
        if (function == HeroUnion::None) return value;
        const std::int64_t whole = width == k32Bits ? ToInt32(value) : ToInt64(value);
        return hero.CalcUnionValue(whole, function, 0, false);
    }

    /// The management stats are 32-bit, and so is the value that each industry is handed.
    int Management(HeroStat stat, SkillKind own, bool isIndustry) const {
        // Mobility, search and luck come before kProduce and take the exploring skills and
        // industries; the three stats from kProduce on take the deployment ones.
        const bool explores = stat < kProduce;
        const Decimal value = Trained(stat, own, explores ? SkillKind::stat_explore : SkillKind::stat_deploy);
        // Only this path floors, so 170.5 gives 170. With industries the unfloored value goes
        // straight to ToInt32.
        if (!isIndustry) return ToInt32(Floor(value));
        const auto group =
            explores ? IndustryFunctionType::Character_Search : IndustryFunctionType::Character_Management;
        // The job's industries build on this result, not on the original value, and it is cut to
        // 32 bits in between.
        const int raised = ToInt32(_hero.CalcIndustryValue(ToInt32(value), group, 0, false));
        return ToInt32(_hero.CalcIndustryValue(raised, IndustryFunctionType::Character_Job, _rows.job->_name, false));
    }

    int ManagementBase(HeroStat stat) const { return ToInt32(Floor(Base(stat))); }

private:
    /// Each enchant level past the end of the table adds the design column once more. The lord gains only attack this
    /// way, from the second level on.
    std::int64_t Transcendence(HeroStat stat) const {
        if (_design._isLord && !IsAttackStat(stat)) return 0;
        // Levels never go below zero, so a hero inside the table gains nothing. With a table
        // ending at 10, enchant level 13 and an attack column of 200, the gain is 3 * 200 = 600; a
        // lord at enchant level 3 counts 2 levels.
        const int levels = std::max(0, _hero._enchantLevel - (_design._isLord ? 1 : _rows.lastEnchantLevel));
        const std::int64_t gain = DesignColumns(_design)[stat] * levels;
        return stat == kHp ? gain : ToInt32(gain);
    }

    std::int64_t WithIndustries(Decimal value, IndustryFunctionType group) const {
        const std::int64_t raised = _hero.CalcIndustryValue(ToInt64(value), group, 0, false);
        return _hero.CalcIndustryValue(raised, IndustryFunctionType::Character_Job, _rows.job->_name, false);
    }

    const Character& _hero;
    const DesignCharacterData& _design;
    const Character::StatRows& _rows;
};

Shared<DesignHonorVestitureData> Character::GetHonorVestiture(WorldID world) const {
    return Tables().GetDesignHonorVestiture(world, getDesignData()->_honorVestitureType, GetHonorVestitureLevel(world));
}

// Hit points take their buffs after the account's bonuses; attack and defence take them before.
std::int64_t Character::getHp(bool isIndustry, bool isUnion) const {
    const HeroStatFormulas stats(*this);
    const Decimal hp = stats.WithAccountBonuses(stats.Trained(kHp, kHpKinds.skill), kHp, isIndustry, isUnion);
    // The only explicit Floor comes after the debuffs, so a fraction left by the buffs still
    // counts in them.
    return ToInt64(Floor(WithDebuffs(WithBuffs(hp, kHpKinds), kHpKinds)));
}

std::int64_t Character::getAttack(bool isIndustry, bool isUnion) const {
    const HeroStatFormulas stats(*this);
    const StatKinds& kinds = AttackKinds();
    const Decimal buffed = WithBuffs(stats.Trained(stats.AttackStat(), kinds.skill), kinds);
    return ToInt64(
        Floor(WithDebuffs(stats.WithAccountBonuses(buffed, stats.AttackStat(), isIndustry, isUnion), kinds)));
}

std::int64_t Character::getDefense(bool isIndustry, bool isUnion) const {
    const HeroStatFormulas stats(*this);
    const Decimal buffed = WithBuffs(stats.Trained(kDefense, kDefenseKinds.skill), kDefenseKinds);
    return ToInt64(Floor(WithDebuffs(stats.WithAccountBonuses(buffed, kDefense, isIndustry, isUnion), kDefenseKinds)));
}

// Neither buffs nor debuffs apply here, while getAttackBase takes debuffs and getDefenseBase takes
// both.
std::int64_t Character::getHpBase() const { return ToInt64(Floor(HeroStatFormulas(*this).Base(kHp))); }

std::int64_t Character::getAttackBase() const {
    const HeroStatFormulas stats(*this);
    return ToInt64(Floor(WithDebuffs(stats.Base(stats.AttackStat()), AttackKinds())));
}

std::int64_t Character::getDefenseBase() const {
    return ToInt64(Floor(WithDebuffs(WithBuffs(HeroStatFormulas(*this).Base(kDefense), kDefenseKinds), kDefenseKinds)));
}

std::int64_t Character::getBattleHp() const {
    return Kept(KeptStat::BattleHp, [this] { return Balanced(getHp(), getDesignData()->GetBattleHPBalance()); });
}

Decimal Character::getMoveSpeed() const {
    return Kept(KeptStat::MoveSpeed, [this] {
        const Decimal speed = UnboundedMoveSpeed();
        // Only guardmen have a move speed function, so other heroes keep their fraction. Clamping
        // comes last, so a speed pushed below zero still ends at 0.
        return Max(0, HeroStatFormulas::WithClassUnion(*this, speed, UnionsOf(*getDesignData()).moveSpeed, k32Bits));
    });
}

Decimal Character::WithCriticalBonus(Decimal value, Critical stat) const {
    const ClassUnions unions = UnionsOf(*getDesignData());
    // Chance goes to the union as 32 bits and damage as 64. A class without the function, such as
    // a swordman, gets `value` back unchanged.
    if (stat == Critical::Chance) return HeroStatFormulas::WithClassUnion(*this, value, unions.criticalChance, k32Bits);
    return HeroStatFormulas::WithClassUnion(*this, value, unions.criticalDamage);
}

Decimal Character::getIncreaseDamageForMonsterType(int monsterType) const {
    return Passives().Sum(SkillKind::battle_increase_damage_monsterType, monsterType, Excess);
}

Decimal Character::getReflectionCorrectionLevel(Decimal varA, Decimal varB) const {
    // A straight line in _growStat: 40 with a varA of 0.5 and a varB of 3 gives 23.
    return Rows().level->_growStat * varA + varB;
}

// The second flag is ignored in all six management getters, since Management has no union step.
int Character::getMobility(bool isIndustry, bool) const {
    return HeroStatFormulas(*this).Management(kMobility, SkillKind::stat_mobility, isIndustry);
}

int Character::getSearch(bool isIndustry, bool) const {
    return HeroStatFormulas(*this).Management(kSearch, SkillKind::stat_search, isIndustry);
}

int Character::getLucky(bool isIndustry, bool) const {
    return HeroStatFormulas(*this).Management(kLucky, SkillKind::stat_lucky, isIndustry);
}

int Character::getProduce(bool isIndustry, bool) const {
    return HeroStatFormulas(*this).Management(kProduce, SkillKind::stat_produce, isIndustry);
}

int Character::getExcavate(bool isIndustry, bool) const {
    return HeroStatFormulas(*this).Management(kExcavate, SkillKind::stat_excavate, isIndustry);
}

int Character::getTransport(bool isIndustry, bool) const {
    return HeroStatFormulas(*this).Management(kTransport, SkillKind::stat_transport, isIndustry);
}

// The base getters for management stats keep only the design row, promotion and level growth,
// floored; enchant, honour, skill and industry bonuses are left out.
int Character::getMobilityBase() const { return HeroStatFormulas(*this).ManagementBase(kMobility); }
int Character::getSearchBase() const { return HeroStatFormulas(*this).ManagementBase(kSearch); }
int Character::getLuckyBase() const { return HeroStatFormulas(*this).ManagementBase(kLucky); }
int Character::getProduceBase() const { return HeroStatFormulas(*this).ManagementBase(kProduce); }
int Character::getExcavateBase() const { return HeroStatFormulas(*this).ManagementBase(kExcavate); }
int Character::getTransportBase() const { return HeroStatFormulas(*this).ManagementBase(kTransport); }
