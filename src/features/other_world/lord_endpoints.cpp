/*
 * Applies the server's answers about a lord, the heroes' rest and the registration building to the
 * client. Each success handler stores what came back in Inventory first and only then tells open
 * popups to redraw, because most of those refresh calls are given no data of their own. The
 * helpers at the top are shared by the three lord endpoints. A popup that is not open is skipped,
 * so an answer may arrive after its screen has closed.
 */
#include "features/other_world/lord_endpoints.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/other_world/popup_load_skill_enchant.h"
#include "features/other_world/popup_lord_info.h"
#include "features/other_world/popup_lord_lvup.h"
#include "features/other_world/popup_other_world_battle.h"
#include "features/other_world/popup_other_world_registration.h"
#include "features/other_world/popup_other_world_town.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/effects/town_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

// Puts the answer's lord into the held town, so later readers of the town see the new level and
// skills. With no town held nothing is stored, and the caller carries on with its refreshes.
void HoldLord(const Shared<LordData>& lord) {
    if (const auto town = Inventory::Instance().GetOtherTownParam()) town->_lordData = lord;
}

void RefreshLordDetail() { Popups().IfOpen(&PopupLordInfo::UpdateLord); }

// The ordinary and the boss battle setup are separate popups that both show the lord, so each is
// looked up and updated on its own.
void RefreshLordCards() {
    if (auto* setUp = Popups().GetPopupScript<PopupOtherWorldBattle>()) setUp->UpdateLordCard();
    if (auto* setUp = Popups().GetPopupScript<PopupOtherWorldBattleBoss>()) setUp->UpdateLordCard();
}

void RefreshOpenTown(int cityId) {
    if (PopupOtherWorldTown* town = PopupOtherWorldTown::FindOpen(cityId)) town->UpdateInfo();
}

}  // namespace

void WWWUpgradeLordLevel::OnSuccess() {
    const auto& out = _outputParam;
    Inventory::Instance().changeItemListData(out._itemList);
    HoldLord(out._data);
    if (auto* popup = Popups().GetPopupScript<PopupLordLVUP>()) {
        popup->UpdateStat();
        popup->UpdateLevel();
    }
    RefreshLordDetail();
    RefreshOpenTown(out._cityId);
    RefreshLordCards();
    SceneDirector::Instance().UpdateMoneyInfo();
    // Sends the level reached, not the step gained: a lord raised from 4 to 5 reports 5.
    // WWWGetOtherTown reports the same condition when a town loads.
    UnionManager::Instance().SendFixProgressCount(UnionManager::Condition::LevelUp_Lord, out._lordId,
                                                  out._data->_level);
}

void WWWUpgradeLordSkill::OnSuccess() {
    const auto& out = _outputParam;
    Inventory::Instance().changeItemListData(out._itemList);
    HoldLord(out._data);
    Popups().IfOpen(&PopupLoadSkillEnchant::selectSkill, _inputParam._skillSlot);
    RefreshLordDetail();
    RefreshLordCards();
    const auto design = Tables().GetDesignCharacter(out._lordId);
    // The slot comes from the request. A missing design row, or a slot the list does not hold,
    // gives skill id 0.
    const int skillId = design ? design->_skillList.Get(_inputParam._skillSlot, 0) : 0;
    // The request carries the level before the raise, so one is added to find the new row: a
    // request sent at level 3 looks up level 4.
    const auto raised = Tables().GetSkill(skillId, _inputParam._skillLevel + 1);
    auto& effect = Popups().Show<PopupFXSkillEnchant>();
    if (raised) effect.InitPopup(raised);
    SceneDirector::Instance().UpdateMoneyInfo();
}

void WWWChangeActiveSkillLord::OnSuccess() {
    HoldLord(_outputParam._data);
    RefreshLordDetail();
    RefreshLordCards();
}

// Takes the city from GameData at the moment of sending, so callers fill in nothing.
void WWWGetWaitBattleTime::Req() {
    _inputParam._worldId = GameData::Instance()._otherWorldID;
    _inputParam._cityId = GameData::Instance()._otherWorldCityID;
    Endpoint::Req();
}

void WWWGetWaitBattleTime::OnSuccess() {
    Inventory::Instance().SetWaitBattleTimeList(_outputParam._waitBattleTimeList);
}

void WWWInitWaitBattleTime::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // Every rest has ended, so the held list is emptied here, before the two hero lists below are
    // redrawn.
    Inventory::Instance().SetWaitBattleTimeList({});
    if (auto* popup = Popups().GetPopupScript<PopupOtherWorldRegistration>()) {
        popup->UpdateCharacterList();
        popup->UpdateBottomCharacterList();
    }
}

// Takes over only the case where the client's event no longer matches the server's: it closes the
// popup, tells the player and asks for the current buffs. Any other result returns false.
bool WWWInitWaitBattleTime::OnFailure(STATE result) {
    if (result != WWWState::STATE_EVENT_NOT_SYNC) return false;
    Popups().Close(PopupType::OtherWorldRegistration);
    ToastTop(Texts::kEventChanged);
    SendRequest<WWWGetEventBuff>();
    return true;
}

void WWWDeployRegistration::OnSuccess() {
    const auto& out = _outputParam;
    Inventory& inventory = Inventory::Instance();
    auto registration = inventory.GetRegistration(out._worldId);
    // First registration in this world: a new entry is made with the answer's ids and handed to
    // Inventory. A known entry keeps its ids.
    if (!registration) {
        registration = MakeShared<RegistrationParam>();
        registration->_worldId = out._worldId;
        registration->_cityId = out._cityId;
        registration->_registrationData->_registrationIdx = out._registrationIdx;
        registration->_registrationData->_registrationId = out._registrationId;
        inventory.SetRegistration(registration);
    }
    // Stands outside the branch so that new and known entries alike get the hero list. The held
    // town has its own registration record, which needs the same list.
    registration->_registrationData->_characterList = out._characterList;
    if (const auto town = inventory.GetOtherTownParam()) town->_registrationData->_characterList = out._characterList;
    RefreshOpenTown(out._cityId);
}

void WWWUpgradeRegistration::OnSuccess() {
    const auto& out = _outputParam;
    Inventory::Instance().changeItemListData(out._itemList);
    // The level must be in the held town before the popups below are told to update.
    if (const auto town = Inventory::Instance().GetOtherTownParam()) town->_registrationData->_level = out._level;
    RefreshOpenTown(out._cityId);
    Popups().IfOpen(&PopupOtherWorldRegistrationUpgrade::UpdateInfo);
    Popups().IfOpen(&PopupOtherWorldRegistration::UpdateCharacterList);
    Popups().Show<PopupFXFacilityUpgrade>(PopupAnimation::None, false).InitPopupRegistration(out._level);
    SceneDirector::Instance().UpdateMoneyInfo();
}
