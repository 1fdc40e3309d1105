#pragma once

#include "design/feature/guild/design_union_level.h"
#include "model/alive_object.h"
#include "model/item.h"

struct DesignCharacterData;
struct DesignCharacterEnchantData;
struct DesignCharacterJobData;
struct DesignCharacterPromotionData;
struct DesignCharacterSkinData;
struct DesignCharacterUpgradePriceData;
struct GetCharacterPramOutPutData;
enum class IndustryFunctionType;

/// A hero. The lord is a hero whose design row says so.
class Character : public AliveObject {
public:
    using UnionFunction = DesignUnionLevelData::FunctionType;
    static constexpr int kEquipmentSlotCount = 8;

    /// A bare hero that nobody owns.
    static Shared<Character> Create(int designId, int grade = 1, int level = 1);
    /// Takes the identity, levels, lock, skin and copies of the equipment: no marks, and nothing of a battle.
    Shared<Character> Copy() const;
    GetCharacterPramOutPutData ToData() const;

    const Shared<DesignCharacterData>& getDesignData() const { return _designData ? _designData : FindDesignData(); }
    Shared<DesignCharacterJobData> getDesignCharacterJob() const;
    Shared<DesignCharacterEnchantData> getDesignCharacterEnchant() const;
    Shared<DesignCharacterUpgradePriceData> getDesignUpgradePrice() const;
    Shared<DesignCharacterPromotionData> getGradePromotion() const;
    Shared<DesignCharacterSkinData> GetDesignSkin() const;
    Shared<DesignHonorVestitureData> GetHonorVestiture(WorldID world) const override;

    std::string getName() const override;
    bool isLord() const;
    int getLevel() const override { return _level; }
    std::uint8_t getFightType() const override;
    int getAttackType() const override;
    int getBaseSize() const override;
    int getCamp() const override;
    int getMonsterType() const override { return 0; }
    int getAttributeType() const override { return 0; }
    MonsterBossType getBossType() const override;
    int getCountry() const override;
    int getObjectType() const override { return kObjectTypeCharacter; }
    int getMaxLevel() const;
    /// How many of the five numbered equipment slots the grade opens.
    int getMaxItemSlot() const;
    int getMaxSkillSlot() const;
    std::int64_t getUpgradePrice() const;

    // Each preview is a copy one step further, or empty when there is no such step.
    bool isNextLevel() const;
    bool isNextGrade() const;
    bool isNextEnchant() const override;
    Shared<Character> getNextLevelCharacter() const;
    Shared<Character> getNextGradeCharacter() const;
    Shared<Character> getNextEnchantCharacter() const;

    std::int64_t getHp(bool isIndustry = true, bool isUnion = true) const override;
    std::int64_t getAttack(bool isIndustry = true, bool isUnion = true) const override;
    std::int64_t getDefense(bool isIndustry = true, bool isUnion = true) const override;
    // The base values come from the design row, the level and the grade alone.
    std::int64_t getHpBase() const override;
    std::int64_t getAttackBase() const override;
    std::int64_t getDefenseBase() const override;
    std::int64_t getBattleHp() const override;
    Decimal getMoveSpeed() const override;
    Decimal getIncreaseDamageForMonsterType(int monsterType) const override;
    Decimal getReflectionCorrectionLevel(Decimal varA, Decimal varB) const override;
    Decimal getItemEnchantTotalValue() const override;

    // No union raises these six.
    int getMobility(bool isIndustry = true, bool isUnion = true) const;
    int getSearch(bool isIndustry = true, bool isUnion = true) const;
    int getLucky(bool isIndustry = true, bool isUnion = true) const;
    int getProduce(bool isIndustry = true, bool isUnion = true) const;
    int getExcavate(bool isIndustry = true, bool isUnion = true) const;
    int getTransport(bool isIndustry = true, bool isUnion = true) const;
    int getMobilityBase() const;
    int getSearchBase() const;
    int getLuckyBase() const;
    int getProduceBase() const;
    int getExcavateBase() const;
    int getTransportBase() const;
    int getSumStatB() const override { return getMobility() + getSearch() + getLucky(); }
    int getAvgStatB() const override { return ToInt32(AverageOfThree(getSumStatB())); }
    int getSumStatC() const { return getProduce() + getExcavate() + getTransport(); }
    int getAvgStatC() const { return ToInt32(AverageOfThree(getSumStatC())); }

    // The bonuses that the hero brought along, or else the player's for the lord and for a hero that the player owns.
    std::int64_t CalcIndustryValue(std::int64_t value, IndustryFunctionType functionType, int condition,
                                   bool isLord) const;
    std::int64_t CalcUnionValue(std::int64_t value, UnionFunction functionType, int condition, bool isLord) const;

    Shared<DesignSkillData> getDesignSkill(int slot, bool checkGrade) const override;
    const PassiveFunctions& Passives() const override;
    using AliveObject::GetSkill;
    static SkillFunctions GetSkill(const Shared<Character>& hero, SkillKind kind, int condition = 0);
    /// For a new hero of that design.
    static SkillFunctions GetSkill(const Shared<DesignCharacterData>& design, SkillKind kind, int condition = 0);
    static SkillFunctions GetSkillByObject(const Shared<Character>& hero, SkillKind kind, int condition = 0);
    static SkillFunctions GetSkillExceptItem(const Shared<Character>& hero, SkillKind kind, int condition = 0);
    /// From the slots, the sets and the skin together.
    static SkillFunctions GetSkillByItem(const Shared<Character>& hero, SkillKind kind, int condition = 0);
    static SkillFunctions GetSkillByItemSlot(const Shared<Character>& hero, SkillKind kind, int condition = 0);
    static SkillFunctions GetSkillByItemSet(const Shared<Character>& hero, SkillKind kind, int condition = 0);
    static SkillFunctions GetSkillByItemSkin(const Shared<Character>& hero, SkillKind kind, int condition = 0);
    /// Turns the lord's five chosen skill ids into `_lordActiveSkillSlot`.
    void SetActiveSkillList(const List<int>& activeSkillList);

    /// The five numbered slots, then the ring, the necklace and the earring.
    std::array<Shared<Item>, kEquipmentSlotCount> Equipment() const;
    /// A slot by its position in `Equipment`.
    Shared<Item>& EquipmentSlot(int position);

    int _grade = 0;
    int _level = 0;
    // An empty slot holds an item whose design id is 0.
    Shared<Item> _itemSlot1 = MakeShared<Item>();
    Shared<Item> _itemSlot2 = MakeShared<Item>();
    Shared<Item> _itemSlot3 = MakeShared<Item>();
    Shared<Item> _itemSlot4 = MakeShared<Item>();
    Shared<Item> _itemSlot5 = MakeShared<Item>();
    Shared<Item> _ringSlot1 = MakeShared<Item>();
    Shared<Item> _necklaceSlot1 = MakeShared<Item>();
    Shared<Item> _earringSlot1 = MakeShared<Item>();
    /// Made for display: cards show it as present although it has no index.
    bool _isCondition = false;
    /// A defender whom the player may not see.
    bool _isBlind = false;
    /// The player's bonuses apply whoever owns the hero.
    bool _isForcedIndustryNUnion = false;
    /// The skill slots that the lord fights with; 0 for none.
    List<int> _lordActiveSkillSlot;
    DateTime _waitBattleTime;
    RECORD(AliveObject, _grade, _level, _itemSlot1, _itemSlot2, _itemSlot3, _itemSlot4, _itemSlot5, _ringSlot1,
           _necklaceSlot1, _earringSlot1, _isCondition, _isBlind, _isForcedIndustryNUnion, _lordActiveSkillSlot,
           _waitBattleTime)

private:
    friend class HeroStatFormulas;
    struct StatRows;

    /// The design id, grade, level, enchant level and honour titles.
    using RowInputs = std::array<int, 4 + kWorldCount>;

    struct PassiveInputs {
        SkillInputs skills;
        int grade;
        int skinId;
        /// The design id, enchant level and magic option of each piece.
        std::array<int, 3 * kEquipmentSlotCount> equipment;
        bool operator==(const PassiveInputs&) const = default;
    };

    const Shared<DesignCharacterData>& FindDesignData() const;
    const StatRows& Rows() const;
    PassiveFunctions GatherPassives() const;
    DesignRates ReadRates() const override;
    Decimal WithCriticalBonus(Decimal value, Critical stat) const override;
    OrderedMap<int, Shared<SetItemData>> FindWornSets() const override;

    mutable Shared<DesignCharacterData> _designData;
    Memo<RowInputs, Shared<StatRows>> _statRows;
    Memo<PassiveInputs, PassiveFunctions> _passives;
};
