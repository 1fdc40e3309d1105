/*
 * Applies the server's answers when a hero already owned grows in level, grade, enchantment,
 * skills or honor. Each handler first stores what changed, then refreshes popups, the world or the
 * scene, and reports mission, union or title progress where that growth has any. The hero is
 * looked up by index, and when none is found the writes to it are skipped while the remaining
 * refreshes still run. Storing comes before refreshing, because the refresh calls mostly receive
 * an index and not the new values.
 */
#include "features/heroes/growth_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_level_up.h"
#include "features/collections/collection_func.h"
#include "features/heroes/popup_character_info.h"
#include "features/heroes/popup_character_upgrade.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/heroes/popup_honor_vestiture.h"
#include "features/heroes/purse.h"
#include "features/missions/mission_endpoints.h"
#include "features/titles/title_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "state/union_manager.h"
#include "ui/effects/enchant_effects.h"
#include "ui/effects/town_effects.h"
#include "ui/popup/popup_manager.h"

namespace {

using Condition = WWWMissionProgress::Condition;

// The level against which the union check after an upgrade counts the player's heroes.
constexpr int kHighLevel = 200;

// Gives an empty text when the design row is missing. A promotion is logged even then, while the
// enchant handlers check the row first and skip the log.
std::string HeroName(int designId) {
    const auto design = Tables().GetDesignCharacter(designId);
    return design ? Tables().String(design->_name) : std::string();
}

/// Stores a new level and grade, and raises the hero's collection entry to them.
Shared<Character> Regrade(std::int64_t idx, int level, int grade) {
    // Null means that no hero was found and nothing was written, the collection included. Both
    // callers carry on with their balances and refreshes in that case.
    auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(idx);
    if (!hero) return nullptr;
    hero->_level = level;
    hero->_grade = grade;
    // Has to follow the two writes, since it is given the hero itself and would otherwise see the
    // old level and grade.
    CollectionFunc::UpdateCollection(*hero);
    return hero;
}

void RefreshTown() { WorldScene::IfMap(&WorldManager::UpdateTownState); }

// Shared by the three skill handlers, which call it after they have stored the item counts and
// passed the result to the open skill popup.
void ReportSkillChange(std::int64_t idx) {
    WorldScene::SearchWorldChange(idx);
    RefreshTown();
    SceneDirector::Instance().UpdateCharacterInfo(idx);
}

}  // namespace

void WWWUpgradeCharacter::OnSuccess() {
    const auto& answer = _outputParam;
    const auto hero = Regrade(answer._idx, answer._level, answer._grade);
    SetPurse(answer._gold, answer._cash, answer._eventCash);
    Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
    Popups().IfOpen(&PopupCharacterUpgrade::UpdateLevel);
    WorldScene::SearchWorldChange(answer._idx);
    // A hero who is out exploring also affects the world of that area, so that world is refreshed
    // in addition to the hero's own change.
    if (const auto area = Inventory::Instance().getCharacterExplore(answer._idx))
        WorldScene::IfMap(&WorldManager::UpdateWorldState, area->_worldId);
    SceneDirector::Instance().UpdateMoneyInfo();
    // Sends the level reached, not the number of levels gained: an upgrade from 40 to 45 sends 45.
    WWWMissionProgress::SendProgress(Condition::Character_Upgrade, answer._level, true);
    // Counted after Regrade, so the count already sees this hero's new level.
    UnionManager::Instance().CheckHave_OverLevel_Character(Inventory::Instance().GetCharacterLevelCount(kHighLevel));
    Tutorial::SendTutorial(TutorialGroup::CharacterUpgrade);
    RefreshTown();
    SceneDirector::Instance().UpdateCharacterInfo(answer._idx);
}

void WWWPromotionCharacter::OnSuccess() {
    const auto& answer = _outputParam;
    Analytics().LogRetention(Format("character_promotion_{0}", answer._grade), HeroName(answer._characterId));
    Regrade(answer._idx, answer._level, answer._grade);
    Inventory::Instance().changeItemListData(answer._listData);
    SetPurse(answer._gold, answer._cash, answer._eventCash);
    Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
    SceneDirector::Instance().UpdateCharacterInfo(answer._idx);
    // Opened with the index alone, so the new grade must already be stored by Regrade.
    PopupLevelUp::Open().CharacterPromotion(answer._idx);
    WorldScene::SearchWorldChange(answer._idx);
    // This condition counts the steps from the grade in the request, while the next one sends the
    // grade reached: a request with grade 3 answered by grade 4 sends 1 and then 4.
    WWWMissionProgress::SendProgress(Condition::Character_Promotion, answer._grade - _inputParam._grade);
    WWWMissionProgress::SendProgress(Condition::Character_Grade, answer._grade, true);
    TitleManager::Instance().CallUpdateProgressForGrade(TitleType::Character_Grade_Up, answer._grade);
    RefreshTown();
    Tutorial::SendTutorial(TutorialGroup::CharacterPromotionCheck);
}

void WWWEnchantCharacter::OnSuccess() {
    const std::int64_t baseIdx = _inputParam._baseIdx;
    const std::int64_t materialIdx = _inputParam._materialIdx;
    Popups().Close(PopupType::Enchant);
    Popups().Close(PopupType::Transcend);
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(baseIdx);
    if (hero) {
        // The level is raised by one here and not read from the answer, and this comes before the
        // collection update and the effect so that both find the new level.
        ++hero->_enchantLevel;
        CollectionFunc::UpdateCollection(*hero);
        Popups()
            .Show<PopupFXCharacterEnchant>(PopupAnimation::None)
            .InitPopup(EnchantEffect::eType::character, baseIdx, materialIdx);
    }
    // Read after the increment, so the log and the thresholds below use the level just reached; 0
    // stands for a hero that was not found.
    const int level = hero ? hero->_enchantLevel : 0;
    if (hero && Tables().GetDesignCharacter(hero->_designId))
        Analytics().LogRetention(Format("character_enchant_{0}", level), HeroName(hero->_designId));
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    RefreshTown();
    WorldScene::SearchWorldChange(baseIdx);
    WWWMissionProgress::SendProgress(Condition::Enchant_Character);
    // The general enchant progress has already gone out by now; the thresholds need a real level
    // and are skipped without a hero.
    if (!hero) return;
    for (const auto& [threshold, condition] : {std::pair{2, Condition::Enchant_Character_2},
                                               {5, Condition::Enchant_Character_5},
                                               {8, Condition::Enchant_Character_8},
                                               {10, Condition::Enchant_Character_10}}) {
        // Equality makes a threshold count only on the step that reaches it: going from 4 to 5
        // sends Enchant_Character_5, and going from 5 to 6 sends nothing.
        if (level == threshold) WWWMissionProgress::SendProgress(condition);
    }
}

void WWWEnchantCharacterSkill::OnSuccess() {
    const auto& in = _inputParam;
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(in._index);
    Popups().IfOpen(&PopupEnchantSkill::resultCharacter, in._index, in._skillSlot, in._skillLevel);

    // The request holds the level before the enchantment, so the row, the log and the effect use
    // the next one: a request at level 4 looks up level 5. The popup above is given the level from
    // the request unchanged.
    const auto skill = Tables().GetSkill(_outputParam._skillId, in._skillLevel + 1);
    if (skill && hero && Tables().GetDesignCharacter(hero->_designId)) {
        Analytics().LogRetention(Format("character_skill_enchant_{0}", in._skillLevel + 1),
                                 Format("{0}, {1}", HeroName(hero->_designId), Tables().String(skill->_name)));
    }
    WWWMissionProgress::SendProgress(Condition::Skill_Enchant);
    ReportSkillChange(in._index);
    auto& effect = Popups().Show<PopupFXSkillEnchant>();
    if (skill) effect.InitPopup(skill);
}

// Unlike the two enchant handlers for skills, this one sends no mission progress and shows no
// effect popup.
void WWWAttachSpeicalSkill::OnSuccess() {
    const auto& answer = _outputParam;
    Inventory::Instance().changeItemListData(answer._itemList);
    Popups().IfOpen(&PopupEnchantSkill::resultAttachSepcialSkill, _inputParam._index, answer._attachSkillId,
                    answer._attachSkillLevel);
    ReportSkillChange(_inputParam._index);
}

void WWWEnchantSpecialSkill::OnSuccess() {
    const auto& answer = _outputParam;
    Inventory::Instance().changeItemListData(answer._itemList);
    Popups().IfOpen(&PopupEnchantSkill::resultEnchantSepcialSkill, _inputParam._index, answer._attachSkillLevel);
    ReportSkillChange(_inputParam._index);
    // The popup above gets the answer's level as it is, while the effect uses the row one level
    // higher: for an answer of 2, the popup receives 2 and the effect shows the row of level 3.
    const auto skill = Tables().GetSkill(answer._attachSkillId, answer._attachSkillLevel + 1);
    auto& effect = Popups().Show<PopupFXSkillEnchant>();
    if (skill) effect.InitPopup(skill);
    WWWMissionProgress::SendProgress(Condition::Skill_Enchant);
}

void WWWHonorVestiture::OnSuccess() {
    const auto& in = _inputParam;
    Inventory& inventory = Inventory::Instance();
    // Either material is optional: an index of 0 or less means that none of that kind was given
    // up, and the two checks are independent.
    if (in._materialCharacterIdx > 0) inventory.RemoveCharacter(in._materialCharacterIdx);
    if (in._materialMonsterIdx > 0) inventory.RemoveMonster(in._materialMonsterIdx);
    inventory.changeItemListData(_outputParam._itemList);
    const auto hero = inventory.GetCharacterDataOnlyOwner(in._characterIdx);
    // The world arrives as a plain number and must lie from 0 to kWorldCount - 1 before it is cast
    // to WorldID. Outside that range no level is stored and the effect below is given 0.
    const bool isKnownWorld = in._world >= 0 && in._world < AliveObject::kWorldCount;
    // The server's resulting level is stored directly, before the refreshes below, so the open
    // popups are not updated from the old one.
    if (hero && isKnownWorld) hero->SetHonorVestitureLevel(static_cast<WorldID>(in._world), _outputParam._afterLevel);
    SceneDirector::Instance().UpdateCharacterInfo(in._characterIdx);
    Popups().IfOpen(&PopupCharacterInfo::ReloadRoster);
    Popups().IfOpen(&PopupHonorVestiture::UpdateInfo);
    Popups().IfOpen(&PopupHonorVestiturePromotion::SuccessHonorVestiture);
    if (hero) {
        const std::uint8_t level = isKnownWorld ? hero->GetHonorVestitureLevel(static_cast<WorldID>(in._world)) : 0;
        Popups().Show<PopupFxHonorVestiture>().InitPopup(in._characterIdx, level);
    }
    // Reports one step whatever level was reached, and does so even when the hero was not found.
    TitleManager::Instance().CallUpdateProgress(TitleType::Character_Hornor_Up, 0, 1);
}
