/*
 * Takes the answers to the monster requests into Inventory, GameData and the currencies, then
 * refreshes the screens that are open and reports to analytics and missions. The stored state
 * changes first, because the lists and popups refreshed after it show what it holds. Both level
 * enchants share one helper and leave the used materials to the effect popup that they open
 * afterwards, while the skill enchant updates the items itself.
 */
#include "features/monsters/monster_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "features/collections/collection_func.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/missions/mission_endpoints.h"
#include "features/monsters/popup_monster.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "model/monster.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/effects/enchant_effects.h"
#include "ui/effects/town_effects.h"
#include "ui/popup/popup_manager.h"

namespace {

// Gathers the lists below the monster popup. The result is empty while that popup is closed, so
// callers can loop over it without a test.
List<MonsterList*> MonsterScreenLists() {
    const Node* popup = Popups().GetPopup(PopupType::Monster);
    return popup ? popup->GetAllInChildren<MonsterList>() : List<MonsterList*>{};
}

// Expects the monster's level to be raised already; `levels` says how many of them are new.
void ReportMonsterEnchant(const Monster& monster, int levels) {
    using enum DesignMissionListData::Condition;
    const int level = monster._enchantLevel;
    if (const auto design = TableManager::Get<DesignMonster>().GetMonster(monster._designId)) {
        Analytics().LogRetention(Format("monster_enchant_{0}", level), Tables().String(design->_name));
    }
    WWWMissionProgress::SendProgress(Monster_Enchant, levels);
    for (const auto& [threshold, condition] :
         {std::pair{5, Enchant_Monster_5}, {7, Enchant_Monster_7}, {10, Enchant_Monster_10}}) {
        // Sends each threshold that this enchant crossed, even when one jump passes several. From
        // 4 to 7 the old level is 7 - 3 = 4, so 5 and 7 are sent and 10 is not. A threshold
        // reached earlier is not sent again.
        if (level - levels < threshold && threshold <= level) WWWMissionProgress::SendProgress(condition);
    }
}

/// All but the effect, which also takes the materials away.
void ApplyMonsterEnchant(const EnchantMonsterParamOutput& answer, std::int64_t baseIdx, int levels) {
    GameData::Instance().gold = answer._gold;
    Currency& currency = *GameData::Instance()._currency;
    // The answer's list starts at 0 and the currency ids at 1, so entry 0 goes to currency 1.
    for (int i = 0; i < answer._currency.Count(); ++i) currency.SetCurrency(i + 1, answer._currency[i]);
    Monster& monster = *Inventory::Instance().GetMonsterDataOnlyOwner(baseIdx);
    // The new level is added up here from the caller's count. The collection and the report below
    // both read it, so it has to change before them.
    monster._enchantLevel += levels;
    CollectionFunc::UpdateCollection(monster);
    Hooks::View().UpdateWorldTopInfo();
    ReportMonsterEnchant(monster, levels);
}

}  // namespace

void WWWGetMonster::OnSuccess() { Inventory::Instance().setMonsterListData(_outputParam._listData, true); }

void WWWGetPopularMonster::OnSuccess() {
    Inventory::Instance().setPopularMonsterListData(_outputParam._listData);
    Inventory::Instance()._woy = _outputParam._woy;
}

void WWWGetCatchMonsterPerfect::OnSuccess() {
    for (const int monsterId : _outputParam._perfectList) GameData::Instance().AddCatchMonsterPerfect(monsterId);
}

void WWWLockMonster::OnSuccess() {
    Inventory::Instance().setMonsterLock(_outputParam._Idx, _outputParam._isLock);
    for (auto* list : MonsterScreenLists()) list->onSortAndFilter(MonsterFilter::max, false, false);
    Popups().IfOpen(&PopupMonster::UpdateSelectMonster);
}

void WWWSellMonster::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // Removes the monsters that the answer names, not those that were asked for.
    Inventory::Instance().RemoveMonster(_outputParam._listData);
    for (auto* list : MonsterScreenLists()) {
        for (const std::int64_t idx : _outputParam._listData) list->deleteObject(idx, false);
        // Runs once for each list, after all its sold entries are gone.
        list->initList();
    }
    Popups().IfOpen(&PopupMonster::initSellList);
    WorldScene::IfMap(&WorldManager::UpdateWorldState, WorldScene::kEveryArea);
    // Comes after the removal, so that the check sees the roster without the sold monsters.
    UnionManager::Instance().CheckHave_Popular_Monster();
}

void WWWExtendMonsterStorage::OnSuccess() {
    GameData& account = GameData::Instance();
    const auto honor = Tables().GetDesignHonorByPoint(account.honorPoint);
    Analytics().LogRetention("monster_inventory_extend", honor->GetFullName());
    // The answer holds the new maximum itself, not an amount to add. It is stored before the lists
    // update their counts.
    account._monsterStorageMax = _outputParam._extendStorageCount;
    account.set_cash(_outputParam._cash);
    account.set_eventCash(_outputParam._eventCash);
    for (auto* list : MonsterScreenLists()) list->UpdateInventoryCount();
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Inventory_Monster_Extend);
}

void WWWEnchantMonster::OnSuccess() {
    // Both popups are closed before the effect opens, so that neither stays on screen beneath it.
    Popups().Close(PopupType::Enchant);
    Popups().Close(PopupType::Transcend);
    ApplyMonsterEnchant(_outputParam, _inputParam._baseIdx, 1);
    Popups()
        .Show<PopupFXCharacterEnchant>(PopupAnimation::None)
        .InitPopup(EnchantEffect::eType::monster, _inputParam._baseIdx, _inputParam._materialIdx);
}

void WWWEnchantMonsterAll::OnSuccess() {
    // Each material is worth one level, so three materials raise the monster by three.
    ApplyMonsterEnchant(_outputParam, _inputParam._baseIdx, _inputParam._materialIdxList.Count());
    Popups()
        .Show<PopupFXCharacterEnchant1>(PopupAnimation::None)
        .InitPopup(EnchantEffect::eType::monster, _inputParam._baseIdx, _inputParam._materialIdxList);
}

void WWWEnchantMonsterSkill::OnSuccess() {
    // The request carries the level before the enchant, which is why the new one is read as
    // enchantLevel + 1 below.
    const int enchantLevel = _inputParam._skillLevel;
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    const auto monster = Inventory::Instance().GetMonsterDataOnlyOwner(_inputParam._index);
    Popups().IfOpen(&PopupEnchantSkill::resultMonster, _inputParam._index, _inputParam._skillSlot, enchantLevel);

    // The effect opens in any case; it shows the skill only when the new level has a row.
    const auto skill = Tables().GetSkill(_outputParam._skillId, enchantLevel + 1);
    auto& effect = Popups().Show<PopupFXSkillEnchant>();
    // Leaves the effect without a skill and also skips the analytics report, which needs the
    // skill's name.
    if (!skill) return;
    effect.InitPopup(skill);
    // A monster that is no longer in the inventory gives a null design, and only the report is
    // left out.
    if (const auto design = monster ? TableManager::Get<DesignMonster>().GetMonster(monster->_designId) : nullptr) {
        Analytics().LogRetention(Format("monster_skill_enchant_{0}", enchantLevel + 1),
                                 Format("{0}, {1}", Tables().String(design->_name), Tables().String(skill->_name)));
    }
}
