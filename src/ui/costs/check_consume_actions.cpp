/*
 * Works out what particular actions cost and hands the result to the base class as conditions. The
 * init methods read design rows, adjust some amounts with industry and union values, and go
 * through ShowNeeds, or through clear, an add and updateItemCondition where the list is put
 * together by hand. After that the inherited check methods test those conditions. Amounts below 1
 * are dropped when they pass through AddNeed, which ShowNeeds uses, so a cost of nothing leaves no
 * condition there.
 */
#include "ui/costs/check_consume_actions.h"

#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_promotion.h"
#include "design/core/heroes/design_character_recruit.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/domain/design_industry_promotion.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_enchant.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/guild/design_union_level.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "model/character.h"
#include "model/item.h"
#include "state/currency.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "state/union_manager.h"

REGISTER_COMPONENT(CheckConsumeBattle);
REGISTER_COMPONENT(CheckConsumeEssenceOccupy);
REGISTER_COMPONENT(CheckConsumeCharacterUpgrade);
REGISTER_COMPONENT(CheckConsumeCharacterPromotion);
REGISTER_COMPONENT(CheckConsumePub);
REGISTER_COMPONENT(CheckConsumeDungeonEventStrike);
REGISTER_COMPONENT(CheckConsumeEnchantSkill);
REGISTER_COMPONENT(CheckConsumeHonorVestiturePromotion);
REGISTER_COMPONENT(CheckConsumeIndustryLevelUp);
REGISTER_COMPONENT(CheckConsumeItemUpgrade);
REGISTER_COMPONENT(CheckConsumeItemEnchant);
REGISTER_COMPONENT(CheckConsumeUnionLevelUp);
REGISTER_COMPONENT(CheckConsumeSanctumAttend);

namespace {

using Needs = OrderedMap<int, int>;

// Yields an empty map for other battle types, and when the area or the row it needs is not found;
// CheckConsumeBattle then treats the battle as free.
Needs BattleNeeds(BattleType battleType, int worldID, int monsterId) {
    const Inventory& inventory = Inventory::Instance();
    const auto area = inventory.GetWorld(worldID);
    Needs needs;
    if (battleType == BattleType::Battle_Occupy_Dungeon && area) {
        const auto dungeon = Tables().GetDungeon(area->_findDungeonId);
        if (dungeon) needs = dungeon->_needFightItemList;
        // The map is a copy, so the table keeps its amounts. Without a dungeon it is empty and the
        // loop never reads `dungeon`.
        for (auto& [itemId, count] : needs) {
            count =
                ToInt32(inventory.CalcIndustryValue(count, IndustryFunctionType::Dungeon_Cost, dungeon->_dungeonGrade));
        }
    } else if (battleType == BattleType::Battle_Open_Region) {
        if (const auto row = Tables().GetWorld(worldID)) needs = row->_needFightItemList;
    } else if (battleType == BattleType::Battle_Catch_Monster && area) {
        const auto monster = TableManager::Get<DesignMonster>().GetMonster(monsterId);
        if (monster && monster->_isBoss != MonsterBossType::None)
            needs.Add(CurrencyId::kGold, area->GetFieldBossBattleMoney());
    }
    return needs;
}

// Puts the numbered columns into pairs so that the promotion code can loop over them. Pairs
// without an id are passed on too.
std::array<std::pair<int, int>, 6> MaterialsOf(const DesignCharacterPromotionData& row) {
    return {{{row._item1, row._itemCount1},
             {row._item2, row._itemCount2},
             {row._item3, row._itemCount3},
             {row._item4, row._itemCount4},
             {row._item5, row._itemCount5},
             {row._item6, row._itemCount6}}};
}

/// From a list of ids and one of amounts.
Needs PairedNeeds(const List<int>& itemIds, const List<int>& counts) {
    Needs needs;
    // Repeated ids add up and negative amounts count as 0: ids 5, 5, 7 with amounts 2, 3, -1 give
    // 5 of item 5 and 0 of item 7, which AddNeed then drops.
    for (int i = 0; i < itemIds.Count(); ++i) needs.GetOrAdd(itemIds[i]) += std::max(counts.Get(i), 0);
    return needs;
}

}  // namespace

void CheckConsumeBattle::init(BattleType battleType, int worldID, int monsterId, PopupBase* parentPopup) {
    ShowNeeds(BattleNeeds(battleType, worldID, monsterId), parentPopup);
    // Tested after ShowNeeds, so a cost whose amounts were all below 1 hides the parent too.
    if (_listItemCondition.empty()) GetNode().Parent()->SetActive(false);
}

std::int64_t CheckConsumeBattle::getGoldCondition() const {
    return _listItemCondition.Find([](const auto& each) { return each._designItem->_index == CurrencyId::kGold; })
        ._count;
}

void CheckConsumeEssenceOccupy::init(PopupBase* parentPopup, int essenceId) {
    const auto row = Tables().getEssenceProduction(essenceId);
    ShowNeeds(row ? Needs{{row->_needItemType, row->_needItemValue}} : Needs{}, parentPopup);
    if (_listItemCondition.empty()) GetNode().Parent()->SetActive(false);
}

void CheckConsumeCharacterUpgrade::init(const Shared<Character>& nextCharacter, PopupBase* parentPopup,
                                        int upgradeCount) {
    std::int64_t gold = 0;
    // Steps count on from the level after the first upgrade: at level 11 with 3 upgrades, the
    // prices of levels 11, 12 and 13 are summed. Without a character the gold stays 0.
    for (int step = 0; nextCharacter && step < upgradeCount; ++step) {
        const int jobGrade = Tables().GetDesignCharacterJob(nextCharacter->getDesignData()->_job)->_jobGrade;
        const std::int64_t price = Tables().GetUpgradePrice(jobGrade, nextCharacter->_level + step);
        gold += Inventory::Instance().CalcIndustryValue(price, IndustryFunctionType::Character_Upgrade);
        // Both parts start from the table price, so the union's share is not worked out from the
        // industry's result.
        gold += ToInt64(UnionManager::CalcUnionBonusValue(static_cast<double>(price),
                                                          UnionManager::FunctionType::Character_Upgrade));
    }
    clear();
    // AddCondition keeps the gold slot even when the sum is 0, where AddNeed would drop it.
    AddCondition(CurrencyId::kGold, gold);
    updateItemCondition(parentPopup, 1);
}

void CheckConsumeCharacterPromotion::init(const Promotion& designPromotion, PopupBase* parentPopup,
                                          const List<Promotion>& promotionList) {
    // The merged list that this leaves is needed below: a material listed twice would otherwise
    // take the other steps' amounts twice.
    initOnlyScript({designPromotion});
    for (const Promotion& step : promotionList) {
        if (step == designPromotion) continue;
        for (const auto& [itemId, count] : MaterialsOf(*step)) {
            // Amounts are added only to materials that are already conditions. If the promotion
            // takes 10 of A, and another step 20 of A and 5 of B, A becomes 30 and B is left out.
            for (ItemConditionData& condition : _listItemCondition)
                condition._count += condition._designItem->_index == itemId ? count : 0;
        }
    }
    updateItemCondition(parentPopup, 1);
}

void CheckConsumeCharacterPromotion::initOnlyScript(const List<Promotion>& promotionList) {
    clear();
    for (const Promotion& step : promotionList) {
        for (const auto& [itemId, count] : MaterialsOf(*step)) AddNeed(itemId, count);
    }
    // Nothing is drawn on this path, so updateItemCondition does not merge the steps; without this
    // call, check would test each step's amount by itself.
    checkDuplicate();
}

void CheckConsumePub::init(const Shared<DesignCharacterData>& designCharacter, std::uint8_t grade,
                           PopupBase* parentPopup) {
    constexpr int kFullPrice = 10000;
    const std::int64_t rate = UnionManager::CalcUnionValue(kFullPrice, UnionManager::FunctionType::Pub_Cost);
    const auto job = Tables().GetDesignCharacterJob(designCharacter->_job);
    if (!job) return clear();
    const auto recruit = Tables().GetCharacterRecruit(job->_type, job->_jobGrade, grade);
    Needs needs = recruit ? recruit->_recruitItemList : Needs{};
    // The rate is in parts of 10000: 7500 turns 400 gold into 300. A rate of 10000 or more leaves
    // the price, and other items keep theirs.
    if (int* gold = needs.Find(CurrencyId::kGold); gold && rate < kFullPrice)
        *gold = ToInt32(static_cast<double>(rate) / kFullPrice * *gold);
    ShowNeeds(needs, parentPopup);
}

void CheckConsumeDungeonEventStrike::init(const List<int>& monsterIdList, PopupBase* parentPopup) {
    clear();
    for (const int monsterId : monsterIdList) {
        const auto monster = TableManager::Get<DesignMonster>().GetMonster(monsterId);
        if (!monster) continue;
        // A striker who asks for nothing adds nothing to the cost.
        if (monster->_strikeItemList.empty()) continue;
        // Only the first pair of a monster's list is charged. Three monsters asking 2 of the same
        // item become one condition of 6 in updateItemCondition.
        const auto& [itemId, count] = monster->_strikeItemList.AtPosition(0);
        AddNeed(itemId, count);
    }
    updateItemCondition(parentPopup, 1);
}

void CheckConsumeEnchantSkill::init(const Shared<DesignSkillData>& designSkill, PopupBase* parentPopup) {
    ShowNeeds(designSkill ? PairedNeeds(designSkill->_needItemTypeList, designSkill->_needItemValueList) : Needs{},
              parentPopup);
}

void CheckConsumeHonorVestiturePromotion::init(const Shared<DesignHonorVestitureData>& row, PopupBase* parentPopup) {
    row ? ShowNeeds(PairedNeeds(row->_needItemTypeList, row->_needItemValueList), parentPopup) : clear();
}

void CheckConsumeIndustryLevelUp::init(const Shared<DesignIndustryPromotionData>& row, int level,
                                       PopupBase* parentPopup) {
    const Needs* needs = row->_promotionItemList.Find(level);
    needs ? ShowNeeds(*needs, parentPopup) : clear();
}

void CheckConsumeItemUpgrade::init(const Shared<Item>& baseItem, PopupBase* parentPopup) {
    if (!baseItem) return ShowNeeds({}, parentPopup);
    if (baseItem->_enchantLevel >= Tables().GetMaxItemEnchantLevel(baseItem->_designId)) return clear();
    // The cost lies in the row of the level to be reached: an item at 3 reads the row of 4.
    const auto next = Tables().GetItemEnchant(baseItem->_designId, baseItem->_enchantLevel + 1);
    next ? ShowNeeds(next->_needItemList, parentPopup) : clear();
}

void CheckConsumeItemEnchant::init(const Shared<Item>& baseItem, PopupBase* parentPopup) {
    ShowNeeds(baseItem ? baseItem->getDesignData()->_needOptionPlusItemList : Needs{}, parentPopup);
}

void CheckConsumeUnionLevelUp::init(const Shared<DesignUnionLevelData>& designUnionLevel, int level,
                                    PopupBase* parentPopup) {
    ShowNeeds(designUnionLevel->_InvestList.At(level)->_needItemList, parentPopup);
}

void CheckConsumeSanctumAttend::init(int itemId, std::int64_t count, PopupBase* parentPopup) {
    clear();
    AddNeed(itemId, count);
    updateItemCondition(parentPopup, 1);
}

void CheckConsumeSanctumAttend::updateItemCondition(PopupBase* parentPopup, int multipleCount) {
    // The count is stored so that refresh can redraw with it. At 20 for one attendance, 3
    // attendances show 60, and the inherited refresh would fall back to 20.
    CheckConsume::updateItemCondition(parentPopup, _craftCount = multipleCount);
}
