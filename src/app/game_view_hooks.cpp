/*
 * Turns requests from the rules into calls on whatever is on screen. A request reaches a scene
 * through `IfScene`, or the world's map, menu and scene through `WorldScene::IfMap`, `IfMenu` and
 * `IfCurrent`; when the wanted scene is not current, the request is dropped and not queued. Some
 * hooks also compare the scene last asked for, so that nothing is redrawn during a change away.
 * Others go straight to popups, notices or the tutorial. No state is kept between calls.
 */
#include "app/game_view_hooks.h"

#include "app/scene_director.h"
#include "features/dungeon/dungeon_screens.h"
#include "features/essence/sanctum_invitation.h"
#include "features/other_world/other_world_scene.h"
#include "features/tutorial/tutorial.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "ui/common/popup_delete_object_confirm.h"
#include "ui/costs/check_consume.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/quick_notice.h"
#include "ui/popup/popup_manager.h"

namespace {

/// Calls a method of the current scene, if that is a `T`.
template <class T, class... Arguments>
void IfScene(void (T::*method)(Arguments...), Arguments... arguments) {
    // `Arguments` is deduced both from the method and from the values passed, so the two must
    // agree exactly: an int passed for a float parameter does not compile.
    if (T* scene = SceneDirector::GetCurScene<T>()) (scene->*method)(arguments...);
}

}  // namespace

void GameViewHooks::UpdateWorldTopInfo() { IfScene(&WorldScene::UpdateTopInfo); }

void GameViewHooks::UpdateOtherWorldTopInfo() {
    // `UpdateMoneyInfo` belongs to `SceneBase`, so `IfScene` alone would accept other scenes too;
    // the name narrows it to this one.
    if (SceneDirector::IsScene("OtherWorld")) IfScene(&SceneBase::UpdateMoneyInfo);
}

void GameViewHooks::UpdateMoneyInfo() { SceneDirector::Instance().UpdateMoneyInfo(); }

void GameViewHooks::RefreshCosts() {
    CheckConsume::refreshConsume();
    // The request carries no world id that could narrow the redraw, so the map is told to go
    // through all areas.
    WorldScene::IfMap(&WorldManager::UpdateWorldDungeonState, WorldScene::kEveryArea);
}

void GameViewHooks::UpdateDungeonPrices() { DungeonScreens::UpdateDungeonPrices(); }

// Not once a change away from the world has been asked for, though the world is still the current scene.
void GameViewHooks::UpdateWorldState(int worldId) {
    if (SceneDirector::GetLastScene() == "World") WorldScene::IfMap(&WorldManager::UpdateWorldState, worldId);
}

void GameViewHooks::UpdateWorldEssence(int worldId) {
    WorldScene::IfMap(&WorldManager::UpdateWorldEssenceState, worldId);
    WorldScene::IfCurrent(&WorldScene::UpdateEssenceCount);
}

void GameViewHooks::UpdateWorldCamp(int worldId) {
    WorldScene::IfMap(&WorldManager::UpdateCamp, worldId);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
}

void GameViewHooks::UpdateWorldSuppressor(int worldId) { WorldScene::IfMap(&WorldManager::UpdateSuppressor, worldId); }

void GameViewHooks::UpdateOtherWorldTile(int tileId) {
    // The same guard as in `UpdateWorldState`: once another scene has been asked for, the tile is
    // left as it is.
    if (SceneDirector::GetLastScene() == "OtherWorld")
        OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, tileId);
}

void GameViewHooks::CheckNewStorage() { IfScene(&SceneBase::CheckNewStorage); }

void GameViewHooks::CheckNewUnion() { IfScene(&SceneBase::CheckNewUnion); }

void GameViewHooks::UpdateSanctumInvitations() {
    WorldScene::IfMenu(&GlobalMenu::UpdateEventEssenceRequest);
    SanctumInvitation::UpdateList();
}

void GameViewHooks::ShowToast(int textId) { ToastTop(textId); }

void GameViewHooks::ConfirmDeleteObjects(CheckDeleteObject::ConfirmDeleage del,
                                         const List<CheckDeleteObject::eCheckType>& warnings) {
    // The callback is moved on to the popup, so `del` must not be used after this line.
    Popups().Show<PopupDeleteObjectConfirm>().InitPopup(std::move(del), warnings);
}

void GameViewHooks::AddUnionNotice(int type, int unionId) { QuickNotice::AddUnion(type, unionId); }

void GameViewHooks::CheckDungeonEventTutorial() { Tutorial::CheckTutorial(TutorialGroup::DungeonEvent); }

void GameViewHooks::EnterVisitedWorld() { SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Normal); }
