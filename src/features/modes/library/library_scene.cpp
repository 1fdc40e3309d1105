/*
 * Runs the scene of one library book: it builds the menu and top bar, opens the page list and then
 * plays what a battle left to show. That arrives as fields of LibraryManager and GameData;
 * CheckEffect turns the set ones into queue entries and PlayEffect carries out each entry. The
 * queue moves on through Follow, or through NextShowEffect once a popup is done. LibraryManager's
 * _libraryId must be set before InitScene, because the book's row and the page list are both found
 * by it.
 */
#include "features/modes/library/library_scene.h"

#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/feature/modes/design_library.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_rank_up.h"
#include "features/modes/dimension_popups.h"
#include "features/modes/library/library_menus.h"
#include "features/modes/library/popup_library_stage.h"
#include "features/modes/library_manager.h"
#include "features/tutorial/scenario.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("Library", LibraryScene);

Rect LibraryScene::_worldTriggerBounds = Rect::Screen();

namespace {

constexpr float kCheckEffectDelay = 0.3f;

}  // namespace

LibraryScene* LibraryScene::Current() { return SceneDirector::GetCurScene<LibraryScene>(); }

void LibraryScene::LeaveForWorld() {
    LibraryManager::Instance()._libraryId = 0;
    SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Fade);
}

void LibraryScene::InitScene() {
    InitSceneStart();
    // Bound before EnterScene, where CheckEffect fills the queue and starts it.
    _effects.Bind(*this, [this](ShowEffect effect) { PlayEffect(effect); });
    if (ExpeditionInfo& visit = *GameData::Instance()._expeditionInfo; visit._isExpeditionChange) {
        visit._isExpeditionExit = visit._isExpeditionChange = visit._isExpedition = false;
    }
    _designLibrary = Tables().GetLibrary(LibraryManager::Instance()._libraryId);
    _globalMenu = AddScreen<LibraryGlobalMenu>("Library/Prefab_LibraryGlobalMenu", Root(), "GlobalMenu");
    _globalTop = AddScreen<LibraryGlobalTop>("Library/Prefab_LibraryGlobalTop", Root(), "GlobalTop");
    Node& trigger = Instantiate("Library/Prefab_LibraryAreaTrigger", &Root());
    trigger.SetName("AreaTrigger");
    // The area is measured from the prefab and replaces the whole-screen default. Being static, it
    // can be read without a scene pointer.
    _worldTriggerBounds = trigger.Get<Widget>().WorldBounds();
}

void LibraryScene::EnterScene() {
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_10_Pretty_Cave_FULL_Fragment);
    // The page list must be open before CheckEffect, since the clear and next page effects act on
    // it through Pages.
    Popups()
        .Show<PopupLibraryEntrance_Stage>(PopupAnimation::Open, false)
        .InitPopup(LibraryManager::Instance()._libraryId);
    Inventory::Instance().CheckNewStorage();
    CheckNewIndustryPoint();
    CheckEffect();
    if (_globalMenu) _globalMenu->UpdateUnionIconNew();
    EnterSceneEnd();
}

void LibraryScene::ExitScene() {
    // A clear that was not shown is not shown on the next visit.
    LibraryManager::Instance()._clearStage = 0;
    LibraryManager::Instance()._showNextStage = false;
    SceneBase::ExitScene();
}

bool LibraryScene::AndroidBackButton() {
    if (!_globalMenu) return true;
    GameData::Instance()._otherWorldID = 0;
    // The menu's "Close", which waits like every menu button until the arrival's effects have played.
    if (_effects.IsEmpty()) LeaveForWorld();
    return true;
}

bool LibraryScene::BackKeyFadesIntoChain() const {
    // Scene and loading type must match those in LeaveForWorld, which the back key calls.
    return SceneDirector::FadesIntoChain("World", SceneDirector::LoadingType::Fade);
}

PopupLibraryEntrance_Stage* LibraryScene::Pages() const {
    return Popups().GetPopupScript<PopupLibraryEntrance_Stage>();
}

void LibraryScene::CheckEffect() {
    GameData& account = GameData::Instance();
    const LibraryManager& library = LibraryManager::Instance();
    // The exchange zeroes the stored text id, so the toast appears once and not again on the next
    // entry.
    if (const int toast = std::exchange(account._worldMapTopInstanceMsg, 0); toast > 0) ToastTop(toast);
    // Several of these can be set after one battle. They are added as honour, result, clear, next
    // page and story, which is not the order of the enum.
    if (account._isHonorChange) _effects.Add(ShowEffect::HonorChange);
    if (!library._libraryRewardList.empty()) _effects.Add(ShowEffect::ShowResult);
    if (library._clearStage > 0) _effects.Add(ShowEffect::OpenRegion);
    if (library._showNextStage) _effects.Add(ShowEffect::ShowNextStage);
    if (library._libraryAfterScenario > 0) _effects.Add(ShowEffect::AfterScenario);
    _effects.PlayNextIn(kCheckEffectDelay);
}

void LibraryScene::NextShowEffect() { _effects.AfterPopup(); }

void LibraryScene::PlayEffect(ShowEffect effect) {
    LibraryManager& library = LibraryManager::Instance();
    switch (effect) {
    // The honour change and the result do not call Follow, unlike the clear and the story, which
    // move the queue on themselves.
    case ShowEffect::HonorChange: return PopupRankUp::ShowPendingHonorChange();
    case ShowEffect::ShowResult: return ShowResult();
    case ShowEffect::OpenRegion:
        if (auto* pages = Pages()) pages->ShowOpenEffect();
        return _effects.Follow();
    case ShowEffect::AfterScenario:
        // The story's id is taken and zeroed in one step, so a later CheckEffect does not queue
        // the same story again.
        Scenario::CheckScenario(std::exchange(library._libraryAfterScenario, 0), 0);
        return _effects.Follow();
    case ShowEffect::ShowNextStage:
        if (auto* pages = Pages()) pages->MoveOpenSlow();
        return;
    default: return;
    }
}

void LibraryScene::ShowResult() {
    Popups().Show<PopupDimensionRewardGet>().InitPopupLibrary();
    // A list that is not empty is what makes CheckEffect queue this popup, so it is emptied once
    // InitPopupLibrary has run.
    LibraryManager::Instance()._libraryRewardList.clear();
}

bool LibraryScene::CheckEndEventTower() {
    // The end instant itself still counts as running.
    if (_designLibrary && Util::GetCurrentTime() <= _designLibrary->_endDate) return false;
    MsgBox::Tell(Texts::kEventOverBackToWorld, &LibraryScene::LeaveForWorld);
    return true;
}

SideGlobalMenu* LibraryScene::SideMenu() const { return _globalMenu.Get(); }
