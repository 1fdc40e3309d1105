/*
 * Turns plain calls from the answer handlers into actions on popups and scenes, so that those
 * handlers need not include the feature headers. Refreshes pass a member function and its
 * arguments to an IfOpen, IfCurrent, IfMap, IfMenu or IfTop helper, which looks up the target.
 * Calls that must put something in front of the player use Popups().Show and then InitPopup.
 * Nothing is stored or queued here, so a refresh asked for while its target is absent is not made
 * up later.
 */
#include "app/account/account_screens.h"

#include "app/providers/account_linker.h"
#include "features/arena/popup_pvp_party_change.h"
#include "features/events/event_scheduler.h"
#include "features/friends/popup_friends.h"
#include "features/mail/popup_mail_get.h"
#include "features/other_world/other_world_menu.h"
#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_world_map.h"
#include "features/town/town_scene.h"
#include "features/tutorial/popup_tutorial_reward_get.h"
#include "features/world/expedition/popup_expedition_battle_result.h"
#include "features/world/explore/popup_search.h"
#include "features/world/explore/popup_search_info.h"
#include "features/world/explore/popup_search_speed_up.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/global_top.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

namespace AccountScreens {

void StartEventScheduler() { eventScheduler::Instance().Init(); }

void IntergrationAckInFriends(const IntergrationParamOutput& answer) { AccountLinker::Deliver(answer); }
// The value is read from GameData when this runs, so the new setting must be stored there before
// the call.
void UpdatePvpAutoSave() {
    Popups().IfOpen(&PopupPvpPartyChange::UpdatePvpAutoSave, GameData::Instance()._isPvpAutoSave);
}
void RecvFriendsServerData(const GetFriendsInfoParamOutput& answer) {
    Popups().IfOpen(&PopupFriends::RecvServerData, answer);
}

void ShowTutorialRewardGet(const Shared<Item>& reward) { Popups().Show<PopupTutorialRewardGet>().InitPopup(reward); }
// The count goes into the one slot that matches the type and the others get 0: type 2 with count
// 50 passes 0, 50, 0. A type outside 1 to 3 opens the popup with every amount at 0. The empty item
// pointer marks that no item comes with it.
void ShowMailGetCurrency(int detailType, int count) {
    Popups().Show<PopupMailGet>().InitPopup(Shared<Item>{}, detailType == 1 ? count : 0, detailType == 2 ? count : 0,
                                            detailType == 3 ? count : 0, 0);
}
void CheckWorldTutorial() { WorldScene::IfCurrent(&WorldScene::CheckTutorial); }
void UpdateWorldArea(int worldId) { WorldScene::IfMap(&WorldManager::UpdateWorldState, worldId); }
void UpdateDungeonTutorial() { WorldScene::IfMap(&WorldManager::UpdateDungeonTutorial); }
void UpdateFastSearchTutorial() { WorldScene::IfMenu(&GlobalMenu::UpdateFastSearchTutorial); }
void UpdateSearchCompleteTutorial() { WorldScene::IfMap(&WorldManager::UpdateSearchCompleteTutorial); }
void UpdateMonsterDefenseTutorial() { WorldScene::IfMap(&WorldManager::UpdateMonsterDefenseTutorial); }
void UpdateDimensionState() { WorldScene::IfMap(&WorldManager::UpdateDimensionState); }
void OpenDimension(TutorialGroup group) { WorldScene::IfMap(&WorldManager::OpenDimension, group); }
void OpenGoOtherWorld() { WorldScene::IfMap(&WorldManager::OpenGoOtherWorld); }
void UpdateLibraryState() { WorldScene::IfMap(&WorldManager::UpdateLibraryState); }
void OpenLibrary(TutorialGroup group) { WorldScene::IfMap(&WorldManager::OpenLibrary); }
void OpenMultiWorld() { WorldScene::IfMap(&WorldManager::OpenMultiWorld); }
// The target is a popup and not the world map, so this one does not depend on the world scene,
// unlike its neighbours.
void OpenGoMultiWorld() { Popups().IfOpen(&PopupWorldMap::OpenGoMultiWorld); }
void UpdateSenarioReward(int worldId) { WorldScene::IfMap(&WorldManager::UpdateSenarioReward, worldId); }

// The world and the other world have separate top bars, and both are tried because the caller does
// not say which scene is showing. The other world's bar is tested as well as its scene, since the
// scene can be current without having one.
void SetScheduleTimer(float turnTime) {
    WorldScene::IfTop(&GlobalTop::SetScheduleTimer, turnTime);
    if (OtherWorldScene* scene = OtherWorldScene::Current(); scene && scene->GetTop())
        scene->GetTop()->SetScheduleTimer(turnTime);
}
// The first two calls go to the scene itself and the last two to its menu, so a scene without a
// menu still gets its checks.
void UpdateWorldForNewTurn() {
    WorldScene::IfCurrent(&WorldScene::CheckDungeonEvent);
    WorldScene::IfCurrent(&WorldScene::CheckGeneralStore);
    WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);
    WorldScene::IfMenu(&GlobalMenu::UpdateBannerNew);
}
void UpdatePubNew() { TownScene::IfCurrent(&TownScene::UpdatePubNew); }
void ReselectSearchArea() { Popups().IfOpen(&PopupSearch::SelectArea); }
void UpdateSearchPopups() {
    Popups().IfOpen(&PopupSearchInfo::UpdateUseCash);
    Popups().IfOpen(&PopupSearchSpeedUp::UpdateInformation, 0);
}
void ShowExpeditionBattleResult(int addTurn) { Popups().Show<PopupExpeditionBattleResult>().InitPopup(addTurn); }
// The count is the number of repeats still to come, so the caller must lower it before this call.
void ShowFxExpedition(int addTurn, int remainRepeatCount) {
    WorldScene::IfMenu(&GlobalMenu::ShowFxExpedition, addTurn, remainRepeatCount, nullptr);
}

}  // namespace AccountScreens
