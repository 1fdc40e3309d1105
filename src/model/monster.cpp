/*
 * Builds monsters and works out their stats and skills. A stat starts from a boss override or the
 * design row, takes the enchant row's additions, then the skill bonus, buffs and debuffs, is
 * floored once, and goes through the union bonus last; the base getters begin before the enchant
 * step and stop before the union. The design row is found by `_designId` on the first read and
 * kept in `_designData`, so the id must be set before then and not changed afterwards.
 */
#include "model/monster.h"

#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_enchant.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/shared_fields.h"
#include "state/records/monster_record.h"

namespace {

// A swap counts from 1 up: with a usual value of 500, a swap of 80 gives 80, while 0 or -3 gives
// 500. No stat can be overridden to zero.
std::int64_t OverrideOr(std::int64_t swap, std::int64_t usual) { return swap >= 1 ? swap : usual; }

}  // namespace

Shared<Monster> Monster::Create(int designId, int enchantLevel, std::uint8_t skillLevel) {
    auto monster = MakeShared<Monster>();
    monster->_designId = designId;
    monster->_enchantLevel = enchantLevel;
    monster->setSkillEnchantLevel({skillLevel, skillLevel, skillLevel, skillLevel, skillLevel});
    return monster;
}

// `_designId` and `_count` are set by hand because the shared field list lacks them. The copy
// starts without a design row and looks it up on its own first read.
Shared<Monster> Monster::Copy() const {
    auto copy = MakeShared<Monster>();
    CopyMonsterFields(*this, *copy);
    copy->_designId = _designId;
    copy->_firstmetTime = _firstmetTime;
    copy->_count = _count;
    return copy;
}

GetMonsterPramOutPutData Monster::ToData() {
    // The double is the source here: the date is derived from it afresh before both go into the
    // record, which is why this method cannot be const.
    _firstmetTime = Util::gettimeof64bit(_firstmetTimeDouble);
    GetMonsterPramOutPutData data;
    CopyMonsterFields(*this, data);
    data._monsterId = _designId;
    data._firstmetTime = _firstmetTime;
    data._isLock = _isLock;
    return data;
}

const Shared<DesignMonsterData>& Monster::FindDesignData() const {
    // Fills the mutable member and returns a reference to it, so the reference is good only while
    // the monster lives.
    return _designData = TableManager::Get<DesignMonster>().GetMonster(_designId);
}

Shared<DesignMonsterEnchantData> Monster::getDesignMonsterEnchant() const {
    return Tables().GetMonsterEnchant(_designId, _enchantLevel);
}

bool Monster::isNextEnchant() const {
    return _designId >= 1 && Tables().GetMonsterEnchant(_designId, _enchantLevel + 1);
}

Shared<Monster> Monster::getNextEnchantMonster(int steps) const {
    if (!isNextEnchant()) return nullptr;
    auto next = Copy();
    // With a highest level of 10, level 8 and 5 steps give min(10, 13) = 10. The limit is applied
    // before the narrowing to eight bits, so a large sum does not wrap round to a low level.
    next->_enchantLevel =
        static_cast<std::uint8_t>(std::min(Tables().GetDesignMonsterMaxEnchant(_designId), _enchantLevel + steps));
    return next;
}

std::string Monster::getName() const { return Tables().String(getDesignData()->_name); }
int Monster::getLevel() const { return getDesignData()->_level; }
std::uint8_t Monster::getFightType() const { return getDesignData()->_fightType; }
int Monster::getAttackType() const { return getDesignData()->_attackType; }
int Monster::getBaseSize() const { return getDesignData()->_monsterSize; }
int Monster::getCamp() const { return getDesignData()->_camp; }
int Monster::getMonsterType() const { return getDesignData()->_type; }
int Monster::getAttributeType() const { return getDesignData()->_attribute; }
MonsterBossType Monster::getBossType() const { return getDesignData()->_isBoss; }
int Monster::getSumStatB() const { return getDesignData()->_maxAdventurerValue; }
AliveObject::DesignRates Monster::ReadRates() const { return DesignRates::Of(*getDesignData()); }

Shared<DesignSkillData> Monster::getDesignSkill(int slot, bool) const {
    return SkillInSlot(getDesignData()->_skillList, slot);
}

const PassiveFunctions& Monster::Passives() const {
    return KeptPassives(_passives, [this]() -> const PassiveFunctions& {
        // The left test must stay first: it runs on each pass through here and notes the change
        // even while the design row is missing.
        if (NoteAdditionSkillChange() || !_designData) _passives.Forget();
        return _passives.Get(ReadSkillInputs(), [this] {
            PassiveFunctions passives;
            if (const auto& design = getDesignData()) AddSkillFunctions(passives, design->_skillList.Count());
            return passives;
        });
    });
}

SkillFunctions Monster::GetSkill(const Shared<Monster>& monster, SkillKind kind, int condition) {
    return monster->GetSkill(kind, condition);
}

// Asks a throwaway monster at enchant level 0 with skill levels of 0, so no owned monster's levels
// enter the answer.
SkillFunctions Monster::GetSkill(int designId, SkillKind kind, int condition) {
    return Create(designId)->GetSkill(kind, condition);
}

SkillFunctions Monster::GetSkillByObject(const Shared<Monster>& monster, SkillKind kind, int condition) {
    return monster->GetSkill(kind, condition);
}

Monster::Stats Monster::StartStats() const {
    const DesignMonsterData& design = *getDesignData();
    // With 0 in the first field, 900 in `_hp_swap` and 500 in the row, the hit points are 900;
    // 1200 in the first field would win over both.
    return {OverrideOr(_hp_swap_unused_hp_balance, OverrideOr(_hp_swap, design._hp)),
            IsPhysical() ? OverrideOr(_att_swap, design._attack) : OverrideOr(_attm_swap, design._attack_m),
            OverrideOr(_def_swap, design._defense)};
}

Monster::Stats Monster::EnchantedStats() const {
    Stats stats = StartStats();
    if (const auto enchant = getDesignMonsterEnchant()) {
        stats.hp += enchant->_plusHp;
        stats.attack += IsPhysical() ? enchant->_plusAttack : enchant->_plusAttack_m;
        stats.defense += enchant->_plusDefense;
    }
    return stats;
}

std::int64_t Monster::WithBattleEffects(std::int64_t start, const StatKinds& kinds) const {
    // The skill bonus goes in before the buffs, so they work on it too, and the debuffs work on
    // the buffed value. Flooring only at the end keeps the fractions between the steps.
    return ToInt64(Floor(WithDebuffs(WithBuffs(start + SkillBonus(kinds.skill), kinds), kinds)));
}

// One union function raises all three stats.
std::int64_t Monster::getHp(bool, bool) const {
    return CalcUnionValue(WithBattleEffects(EnchantedStats().hp, kHpKinds), UnionFunction::Monster_Attack);
}

std::int64_t Monster::getAttack(bool, bool) const {
    return CalcUnionValue(WithBattleEffects(EnchantedStats().attack, AttackKinds()), UnionFunction::Monster_Attack);
}

std::int64_t Monster::getDefense(bool, bool) const {
    return CalcUnionValue(WithBattleEffects(EnchantedStats().defense, kDefenseKinds), UnionFunction::Monster_Attack);
}

// Alone among the three, the base hit points leave the debuffs out.
std::int64_t Monster::getHpBase() const {
    return ToInt64(Floor(WithBuffs(StartStats().hp + SkillBonus(kHpKinds.skill), kHpKinds)));
}

std::int64_t Monster::getAttackBase() const { return WithBattleEffects(StartStats().attack, AttackKinds()); }
std::int64_t Monster::getDefenseBase() const { return WithBattleEffects(StartStats().defense, kDefenseKinds); }

std::int64_t Monster::getBattleHp() const {
    return Kept(KeptStat::BattleHp, [this] {
        // For whole numbers this is the same test as in `StartStats`, so the balance is skipped
        // exactly when that override supplied the hit points.
        return _hp_swap_unused_hp_balance > 0 ? getHp() : Balanced(getHp(), getDesignData()->GetBattleHPBalance());
    });
}

// Equal weights: 900, 120 and 80 make 1100. Skills, buffs, debuffs and the union stay out.
std::int64_t Monster::GetConstructMultiplePointSort() const {
    const Stats stats = EnchantedStats();
    return stats.hp + stats.attack + stats.defense;
}
