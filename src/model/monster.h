#pragma once

#include "design/feature/guild/design_union_level.h"
#include "model/alive_object.h"

struct DesignMonsterConditionPenaltyData;
struct DesignMonsterData;
struct DesignMonsterEnchantData;
struct Dungeon;
struct GetMonsterPramOutPutData;

/// A monster: captured, another player's, or an enemy built from its design row.
class Monster : public AliveObject {
public:
    using UnionFunction = DesignUnionLevelData::FunctionType;

    /// A monster that nobody owns. `skillLevel` is the enchant level of its first five skills.
    static Shared<Monster> Create(int designId, int enchantLevel = 0, std::uint8_t skillLevel = 0);
    /// Takes what the server's record holds, and the count: no lock, no marks, no overrides, nothing of a battle.
    Shared<Monster> Copy() const;
    GetMonsterPramOutPutData ToData();

    const Shared<DesignMonsterData>& getDesignData() const { return _designData ? _designData : FindDesignData(); }
    Shared<DesignMonsterEnchantData> getDesignMonsterEnchant() const;
    bool isNextEnchant() const override;
    /// A copy enchanted `steps` further, at most to the last level; empty when it is there already.
    Shared<Monster> getNextEnchantMonster(int steps = 1) const;

    std::string getName() const override;
    int getLevel() const override;
    std::uint8_t getFightType() const override;
    int getAttackType() const override;
    int getBaseSize() const override;
    int getCamp() const override;
    int getMonsterType() const override;
    int getAttributeType() const override;
    MonsterBossType getBossType() const override;
    int getCountry() const override { return 0; }
    int getObjectType() const override { return kObjectTypeMonster; }

    // A monster ignores both flags: it takes no industry, and always its union bonus.
    std::int64_t getHp(bool isIndustry = true, bool isUnion = true) const override;
    std::int64_t getAttack(bool isIndustry = true, bool isUnion = true) const override;
    std::int64_t getDefense(bool isIndustry = true, bool isUnion = true) const override;
    // The base values leave out the enchant level and the union.
    std::int64_t getHpBase() const override;
    std::int64_t getAttackBase() const override;
    std::int64_t getDefenseBase() const override;
    std::int64_t getBattleHp() const override;
    int getSumStatB() const override;
    int getAvgStatB() const override { return getSumStatB(); }
    /// The key by which a raid party's monsters are sorted.
    std::int64_t GetConstructMultiplePointSort() const;
    Decimal getIncreaseDamageForMonsterType(int) const override { return 0; }
    Decimal getReflectionCorrectionLevel(Decimal varA, Decimal varB) const override { return getLevel() * varA + varB; }
    Decimal getItemEnchantTotalValue() const override { return 0; }
    Shared<DesignHonorVestitureData> GetHonorVestiture(WorldID) const override { return nullptr; }
    /// With the unions that the monster brought along, or else the player's if the player owns it.
    std::int64_t CalcUnionValue(std::int64_t value, UnionFunction functionType, int condition = 0) const;

    Shared<DesignSkillData> getDesignSkill(int slot, bool checkGrade) const override;
    const PassiveFunctions& Passives() const override;
    using AliveObject::GetSkill;
    static SkillFunctions GetSkill(const Shared<Monster>& monster, SkillKind kind, int condition = 0);
    static SkillFunctions GetSkill(int designId, SkillKind kind, int condition = 0);
    static SkillFunctions GetSkillByObject(const Shared<Monster>& monster, SkillKind kind, int condition = 0);

    /// Today's step of a condition cycle that began when the monster was first met.
    static int GetMonsterCondition(int conditionId, DateTime firstmetTime);
    Shared<DesignMonsterConditionPenaltyData> GetDesignMonsterConditionPenalty() const;
    /// In a dungeon, where its attribute and the other monsters there shift the condition.
    Shared<DesignMonsterConditionPenaltyData> GetDesignMonsterConditionPenalty(const Shared<Dungeon>& dungeon) const;
    Shared<DesignMonsterConditionPenaltyData> GetDesignMonsterConditionPenalty(
        const Shared<Dungeon>& dungeon, const List<std::int64_t>& monsterIdxList) const;
    /// What this monster likes about the other, less what it dislikes.
    int CheckMonsterRelationCondition(int otherDesignId) const;
    /// The image of the arrow that shows the relation.
    std::string CheckMonsterRelationConditionToArrow(int otherDesignId) const;

    int _conditionId = 0;
    DateTime _firstmetTime;
    double _firstmetTimeDouble = 0;
    /// The kill count on the guild-boss cards.
    int _count = 0;
    /// Built from design data, so its condition is not shown.
    bool _isCondition = false;
    /// A defender that the player may not see.
    bool _isBlind = false;
    /// What an other-world monster has left; no formula reads it.
    std::int64_t _hp = 0;
    float _multiWorldHPRatio = 0;
    // A boss's stats, in place of the design row's when 1 or more.
    std::int64_t _hp_swap = 0;
    /// Goes before `_hp_swap`, and enters the battle without the hit-point balance.
    std::int64_t _hp_swap_unused_hp_balance = 0;
    std::int64_t _att_swap = 0;
    std::int64_t _attm_swap = 0;
    std::int64_t _def_swap = 0;
    RECORD(AliveObject, _conditionId, _firstmetTime, _firstmetTimeDouble, _count, _isCondition, _isBlind, _hp,
           _multiWorldHPRatio, _hp_swap, _hp_swap_unused_hp_balance, _att_swap, _attm_swap, _def_swap)

private:
    struct Stats {
        std::int64_t hp = 0;
        std::int64_t attack = 0;
        std::int64_t defense = 0;
    };

    const Shared<DesignMonsterData>& FindDesignData() const;
    DesignRates ReadRates() const override;
    Stats StartStats() const;
    Stats EnchantedStats() const;
    std::int64_t WithBattleEffects(std::int64_t start, const StatKinds& kinds) const;

    mutable Shared<DesignMonsterData> _designData;
    Memo<SkillInputs, PassiveFunctions> _passives;
};
