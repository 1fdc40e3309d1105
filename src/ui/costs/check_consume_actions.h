#pragma once

#include "design/core/battle/battle_type.h"
#include "ui/costs/check_consume.h"

class Character;
struct DesignCharacterData;
struct DesignCharacterPromotionData;
struct DesignHonorVestitureData;
struct DesignIndustryPromotionData;
struct DesignSkillData;
struct DesignUnionLevelData;

// The costs that take some working out. Those that are a plain list of a row are in check_consume_lists.h.

/// Hides its parent when the battle is free.
class CheckConsumeBattle : public CheckConsume {
public:
    void init(BattleType battleType, int worldID, int monsterId, PopupBase* parentPopup);
    std::int64_t getGoldCondition() const;
};

/// Hides its parent when occupying is free.
class CheckConsumeEssenceOccupy : public CheckConsume {
public:
    void init(PopupBase* parentPopup, int essenceId);
};

class CheckConsumeCharacterUpgrade : public CheckConsume {
public:
    /// `nextCharacter` is the hero as it will be after the first step.
    void init(const Shared<Character>& nextCharacter, PopupBase* parentPopup, int upgradeCount);
};

class CheckConsumeCharacterPromotion : public CheckConsume {
public:
    using Promotion = Shared<DesignCharacterPromotionData>;

    /// Shows the materials of `designPromotion`, in the amounts that all the steps take together.
    void init(const Promotion& designPromotion, PopupBase* parentPopup, const List<Promotion>& promotionList = {});
    /// Every material of every step, only to be tested.
    void initOnlyScript(const List<Promotion>& promotionList);
};

class CheckConsumePub : public CheckConsume {
public:
    void init(const Shared<DesignCharacterData>& designCharacter, std::uint8_t grade, PopupBase* parentPopup);
};

class CheckConsumeDungeonEventStrike : public CheckConsume {
public:
    void init(const List<int>& monsterIdList, PopupBase* parentPopup);
};

class CheckConsumeEnchantSkill : public CheckConsume {
public:
    void init(const Shared<DesignSkillData>& designSkill, PopupBase* parentPopup);
};

class CheckConsumeHonorVestiturePromotion : public CheckConsume {
public:
    void init(const Shared<DesignHonorVestitureData>& designHonorVestiture, PopupBase* parentPopup);
};

class CheckConsumeIndustryLevelUp : public CheckConsume {
public:
    void init(const Shared<DesignIndustryPromotionData>& designIndustryPromotion, int level, PopupBase* parentPopup);
};

class CheckConsumeItemUpgrade : public CheckConsume {
public:
    void init(const Shared<Item>& baseItem, PopupBase* parentPopup);
};

class CheckConsumeItemEnchant : public CheckConsume {
public:
    void init(const Shared<Item>& baseItem, PopupBase* parentPopup);
};

class CheckConsumeUnionLevelUp : public CheckConsume {
public:
    void init(const Shared<DesignUnionLevelData>& designUnionLevel, int level, PopupBase* parentPopup);
};

/// Keeps its number of attendances through a change of holdings.
class CheckConsumeSanctumAttend : public CheckConsume {
public:
    void init(int itemId, std::int64_t count, PopupBase* parentPopup);
    void updateItemCondition(PopupBase* parentPopup, int multipleCount) override;

private:
    void refresh() override { refreshMultipleConsume(_craftCount); }

    int _craftCount = 1;
};
