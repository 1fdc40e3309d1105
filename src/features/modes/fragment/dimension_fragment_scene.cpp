/*
 * Runs the fragment world from building its screens to leaving it. InitScene sets up the effect
 * queue, the menus, the view box and the map, in that order. EnterScene then either reports that
 * the event is over or queues what the account has waiting: a rank change, rewards, stage openings
 * and a story. Each is taken out of the account as it is played, and NextShowEffect lets the queue
 * go on. Every frame the map tests its tiles against the static box.
 */
#include "features/modes/fragment/dimension_fragment_scene.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_rank_up.h"
#include "features/modes/dimension_popups.h"
#include "features/modes/fragment/dimension_fragment_map.h"
#include "features/modes/fragment/dimension_fragment_menu.h"
#include "features/modes/fragment/fragment_endpoints.h"
#include "features/tutorial/scenario.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dimension.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("DimensionFragment", DimensionFragmentScene);

// Starts as the screen and is replaced by the trigger's box in InitScene; the tiles read it
// directly.
Rect DimensionFragmentScene::_worldTriggerBounds = Rect::Screen();

namespace {

constexpr float kCheckEffectDelay = 0.3f;

}  // namespace

DimensionFragmentScene* DimensionFragmentScene::Current() {
    return SceneDirector::GetCurScene<DimensionFragmentScene>();
}

// Null outside this scene, so callers must test the result.
DimensionFragmentManager* DimensionFragmentScene::Map() {
    return Current() ? Current()->GetDimensionFragmentManager() : nullptr;
}

void DimensionFragmentScene::LeaveForWorld() {
    // LeaveForWorld is the shared way out for the close button, the back key and the end of the
    // event, so the id is cleared in one place.
    GameData::Instance()._dimensionFragmentEventID = 0;
    SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Fade);
}

void DimensionFragmentScene::InitScene() {
    InitSceneStart();
    // Bound before EnterScene fills the queue, so that the effects have a player when their turn
    // comes.
    _effects.Bind(*this, [this](ShowEffect effect) { PlayEffect(effect); });
    GameData& account = GameData::Instance();
    // The stages' defenders and effects move for the eye only.
    Time().isAmbient = true;
    if (ExpeditionInfo& visit = *account._expeditionInfo; visit._isExpeditionChange) {
        // A leftover expedition flag would make the tiles suppress their collection pop-ups.
        visit._isExpeditionExit = visit._isExpeditionChange = visit._isExpedition = false;
    }
    _designFragmentEvent = Tables().GetFragmentEvent(account._dimensionFragmentEventID);
    _globalMenu =
        AddScreen<DimensionFragmentGlobalMenu>("DimensionFragment/Prefab_FragmentGlobalMenu", Root(), "GlobalMenu");
    _globalTop =
        AddScreen<DimensionFragmentGlobalTop>("DimensionFragment/Prefab_FragmentGlobalTop", Root(), "GlobalTop");
    // The map tests its tiles against the trigger's box while it is built.
    Node& trigger = Instantiate("DimensionFragment/Prefab_DimensionFragmentAreaTrigger", &Root());
    trigger.SetName("AreaTrigger");
    _worldTriggerBounds = trigger.Get<Widget>().WorldBounds();
    _dimensionFragmentManager =
        AddScreen<DimensionFragmentManager>("DimensionFragment/Prefab_DimensionFragment", Root(), "World");
}

void DimensionFragmentScene::EnterScene() {
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_10_Pretty_Cave_FULL_Fragment);
    Inventory::Instance().CheckNewStorage();
    CheckNewIndustryPoint();
    // An event that the tables do not know is over: its message leads back to the world.
    if (!_designFragmentEvent) {
        CheckEndEventTower();
        EnterSceneEnd();
        return;
    }
    CheckEffect();
    if (_globalMenu) _globalMenu->UpdateUnionIconNew();
    EnterSceneEnd();
}

void DimensionFragmentScene::OnUpdate() {
    // The visibility pass rests while this global flag is set, and tiles then keep their last
    // state.
    if (_dimensionFragmentManager && !Global::Instance()._is53591) _dimensionFragmentManager->UpdateWorldTrigger();
}

bool DimensionFragmentScene::AndroidBackButton() {
    if (_globalMenu) {
        GameData::Instance()._otherWorldID = 0;
        LeaveForWorld();
    }
    // The key counts as handled even when there is no menu and nothing happens.
    return true;
}

bool DimensionFragmentScene::BackKeyFadesIntoChain() const {
    // Names the same scene and loading type as LeaveForWorld, which the back key uses; the two
    // must change together.
    return SceneDirector::FadesIntoChain("World", SceneDirector::LoadingType::Fade);
}

void DimensionFragmentScene::CheckEffect() {
    GameData& account = GameData::Instance();
    // Taking the id and leaving 0 makes the message appear once, not on every entry.
    if (const int textId = std::exchange(account._worldMapTopInstanceMsg, 0); textId > 0) ToastTop(textId);
    using enum ShowEffect;
    if (account._isHonorChange) _effects.Add(HonorChange);
    if (!account._dimensionFragmentRewardList.empty()) _effects.Add(ShowResult);
    if (!account._dimensionFragmentOpenRegionStage.empty()) _effects.Add(OpenRegion);
    if (account._dimensionFragmentAfterScenario > 0) _effects.Add(AfterScenario);
    // Nothing has played up to here; the queue starts after the delay, once everything waiting has
    // been added.
    _effects.PlayNextIn(kCheckEffectDelay);
}

void DimensionFragmentScene::NextShowEffect() { _effects.AfterPopup(); }

void DimensionFragmentScene::PlayEffect(ShowEffect effect) {
    GameData& account = GameData::Instance();
    switch (effect) {
    case ShowEffect::HonorChange: PopupRankUp::ShowPendingHonorChange(); break;
    case ShowEffect::ShowResult: ShowResult(); break;
    case ShowEffect::OpenRegion:
        // The list is emptied before any tile starts its effect. IsOpen and UpdateArtifact treat a
        // listed stage as locked, so the redraw at the end of the effect would otherwise show it
        // closed again.
        for (const std::int16_t stage : std::exchange(account._dimensionFragmentOpenRegionStage, {})) {
            if (_dimensionFragmentManager) _dimensionFragmentManager->OpenRegionEffect(stage);
        }
        _effects.Follow();
        break;
    case ShowEffect::AfterScenario:
        // The story id is taken in the same step, so the next CheckEffect does not queue it again.
        Scenario::CheckScenario(std::exchange(account._dimensionFragmentAfterScenario, 0), 0);
        _effects.Follow();
        break;
    default: break;
    }
}

void DimensionFragmentScene::ShowResult() {
    Popups().Show<PopupDimensionRewardGet>().InitPopupFragment();
    // Emptied only after the pop-up has been set up, and then so that the same rewards are not
    // queued a second time.
    GameData::Instance()._dimensionFragmentRewardList.clear();
}

bool DimensionFragmentScene::CheckEndEventTower() {
    // The end instant itself still counts as running.
    if (_designFragmentEvent && Util::GetCurrentTime() <= _designFragmentEvent->GetEndDate()) return false;
    MsgBox::Tell(Texts::kEventOverBackToWorld, WhileAlive([this] { OnEndEventTower(); }));
    return true;
}

void DimensionFragmentScene::OnEndEventTower() { LeaveForWorld(); }

void DimensionFragmentScene::RecvFragmentAP(const List<Shared<DimensionAPInfo>>& list) {
    if (!_designFragmentEvent) return;
    // The list may hold points for several tickets; only the entry for this event's ticket is
    // taken. Null entries are skipped, and without a match the held points stay as they are.
    const auto points = list.Find(
        [&](const auto& entry) { return entry && entry->_apDesignId == _designFragmentEvent->_needItemType; });
    if (!points) return;
    DimensionAPInfo& held = *GameData::Instance()._dimensionFragmentAP;
    held._apTimeDouble = points->_apTimeDouble;
    // Derived from the same value as the line above, so the two forms of the time agree.
    held._apTime = Util::gettimeof64bit(points->_apTimeDouble);
    held._apCount = points->_apCount;
}

SideGlobalMenu* DimensionFragmentScene::SideMenu() const { return _globalMenu.Get(); }
