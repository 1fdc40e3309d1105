#include "features/other_world/other_world_scene.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/story/design_scenario.h"
#include "design/table_manager.h"
#include "features/chat/chat_manager.h"
#include "features/other_world/other_world_links.h"
#include "features/other_world/other_world_menu.h"
#include "features/tutorial/scenario.h"
#include "features/tutorial/tutorial.h"
#include "features/world/world_links.h"
#include "foundation/texts.h"
#include "net/web/web_connector.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/quick_notice.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("OtherWorld", OtherWorldScene);

namespace {

/// After a notice or a tutorial, which open no popup of the queue.
constexpr float kAfterNotice = 0.1f;

}  // namespace

OtherWorldScene* OtherWorldScene::Current() { return SceneDirector::GetCurScene<OtherWorldScene>(); }

void OtherWorldScene::LeaveOtherWorld() {
    // The back key reaches this scene while a change into the other world is still under way, and this change is then
    // dropped as any other during a change. Clearing the place there would leave the account without one in two
    // ways: while a change to a city picked in the chooser waits for the request queue to fall idle, it would load
    // that city's scene on world 0; and in the last frames of any change into the other world, once this scene has
    // been entered and before the change ends, it would leave the player in the city shown with no city of record.
    // So the place is kept.
    const bool isGoingToACity =
        SceneDirector::Instance().IsChangeScene() && SceneDirector::GetLastScene() == "OtherWorld";
    if (!isGoingToACity) {
        GameData& account = GameData::Instance();
        account._otherWorldIdx = account._otherWorldCityIdx = 0;
        account._otherWorldID = account._otherWorldCityID = 0;
    }
    SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Normal);
}

void OtherWorldScene::InitScene() {
    InitSceneStart();
    _effects.Bind(*this, [this](ShowEffect effect) { PlayEffect(effect); }, [this] { TellStoryOfOpenedRegion(); });
    GameData& account = GameData::Instance();
    // The map's clouds and markers move for the eye only.
    Time().isAmbient = true;
    if (ExpeditionInfo& visit = *account._expeditionInfo; visit._isExpeditionChange) {
        visit._isExpeditionExit = visit._isExpeditionChange = visit._isExpedition = false;
    }
    if (std::exchange(account._isOtherWorldFromLevelRanking, false)) Popups().Show(PopupType::LevelRanking);
    _designOtherWorld = Tables().getOtherWorld(account._otherWorldID);
    _globalMenu = AddScreen<OtherWorldGlobalMenu>("OtherWorld/Prefab_OtherWorldGlobalMenu", Root(), "GlobalMenu");
    _globalTop = AddScreen<OtherWorldGlobalTop>("OtherWorld/Prefab_OtherWorldGlobalTop", Root(), "GlobalTop");
    const std::string map = _designOtherWorld ? _designOtherWorld->_prefabFolder + _designOtherWorld->_prefabName
                                              : std::string("OtherWorld/Prefab_OtherWorldMap");
    _worldManager = AddScreen<OtherWorldManager>(map, Root(), "World");
    // The chat connects on entering the world; here its line is only drawn.
    ChatManager::Instance().UpdateLineChat();
}

void OtherWorldScene::EnterScene() {
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_Lobby);
    UpdateTopInfo();
    Inventory::Instance().CheckNewStorage();
    CheckNewIndustryPoint();
    CheckEffect();
    _globalMenu->UpdateUnionIconNew();
    if (std::exchange(Global::Instance()._isBossBattle, false)) {
        WorldLinks::RequestGuild(WorldLinks::GuildPage::None, nullptr);
    }
    WebConnector::SendCalcSchedule();
    Delay(0.1f, &OtherWorldScene::CheckTutorial);
    EnterSceneEnd();
}

void OtherWorldScene::OnUpdate() {
    if (_worldManager && !Global::Instance()._is53591) _worldManager->UpdateWorldTrigger();
}

bool OtherWorldScene::AndroidBackButton() {
    if (_globalMenu) LeaveOtherWorld();
    return true;
}

void OtherWorldScene::UpdateTopInfo() {
    if (_globalTop) _globalTop->UpdateTop();
}

void OtherWorldScene::HideHonorSubMenu() {
    if (_globalTop) _globalTop->HideHonorInfo();
}

void OtherWorldScene::ShowGlobalMenu(bool isShow) {
    if (_globalMenu) _globalMenu->GetNode().SetActive(isShow);
}

void OtherWorldScene::CheckEffect() {
    GameData& account = GameData::Instance();
    if (const int textId = std::exchange(account._worldMapTopInstanceMsg, 0); textId > 0) ToastTop(textId);
    using enum ShowEffect;
    const std::pair<ShowEffect, bool> candidates[] = {
        {HonorChange, account._isHonorChange},
        {GetFortressMonster, !account._fortressGetMonsterList.empty()},
        {FortressReward, !account._fortressRewardList.empty()},
        {NewEvent, std::exchange(account._otherWorldIsNew, false)},
        {UnionQuickNotice, !account._unionNotiDataList.empty()},
        {CollectionQuickNotice, !account._collectionQuickNoticeData.empty()},
        {OpenRegion, account._worldOpenRegionID > 0},
        {OpenFortress, account._openfortressIdx > 0},
        {ShowMultiWorld, account._showMultiWorld},
    };
    for (const auto& [effect, isDue] : candidates) {
        if (isDue) _effects.Add(effect);
    }
    _effects.PlayNextIn(0.3f);
}

void OtherWorldScene::NextShowEffect() { _effects.AfterPopup(); }

void OtherWorldScene::PlayEffect(ShowEffect effect) {
    GameData& account = GameData::Instance();
    // A case that returns has opened a popup, which calls `NextShowEffect` when it is done.
    switch (effect) {
        using enum ShowEffect;
    case HonorChange:
        account._isHonorChange = false;
        return WorldLinks::ShowHonorChange(std::exchange(account._isFirstHonorUp, false));
    case FortressReward: return Popups().Show(PopupType::FortressBattleReward);
    case GetFortressMonster: return Popups().Show(PopupType::FortressGetMonster);
    case NewEvent: ToastTop(Texts::kLandChanged, 3); return _effects.Follow();
    case OpenRegion: _worldManager->OpenRegionEffect(account._worldOpenRegionID); return _effects.Follow();
    case OpenFortress:
        OtherWorldLinks::OpenFortress(std::exchange(account._openfortressIdx, 0));
        return _effects.Follow();
    case UnionQuickNotice:
        for (const auto& notice : std::exchange(account._unionNotiDataList, {}))
            QuickNotice::AddUnion(notice._type, notice._unionId);
        break;
    case CollectionQuickNotice:
        for (int left = std::exchange(account._collectionQuickNoticeData, {}).Count(); left > 0; --left)
            QuickNotice::AddCollection();
        break;
    case ShowMultiWorld:
        account._showMultiWorld = false;
        Popups().Show(PopupType::MultiWorldMap);
        break;
    }
    _effects.PlayNextIn(kAfterNotice);
}

void OtherWorldScene::TellStoryOfOpenedRegion() {
    GameData& account = GameData::Instance();
    const int tileId = std::exchange(account._worldOpenRegionID, 0);
    if (tileId < 1) return;
    for (const int group : Tables().getScenarioListFromWorldID(account._otherWorldID, tileId)) {
        const auto last = Tables().getScenarioLastStep(group);
        const bool followsBattle = last && last->_type == DesignScenarioData::Type::MonsterBattle;
        if (followsBattle && Scenario::CheckScenario(group, tileId)) return;
    }
}

void OtherWorldScene::CheckTutorial() {
    const auto group = static_cast<TutorialGroup>(static_cast<int>(TutorialGroup::OtherWorldTutorial) +
                                                  (_designOtherWorld ? static_cast<int>(_designOtherWorld->_id) : 0));
    if (!Tutorial::CheckTutorial(group, WhileAlive([this](TutorialGroup ended) { EndEffectTutorial(ended); }))) {
        CheckTutorialTouch();
    }
}

void OtherWorldScene::EndEffectTutorial(TutorialGroup group) {
    const int value = static_cast<int>(group);
    if (value > static_cast<int>(TutorialGroup::OtherWorldTutorial) &&
        value < static_cast<int>(TutorialGroup::OtherWorldTutorial_END)) {
        CheckTutorialTouch();
    }
    _effects.PlayNextIn(kAfterNotice);
}

void OtherWorldScene::CheckTutorialTouch() {
    if (!_worldManager) return;
    if (!Tutorial::IsTutorialComplete(TutorialGroup::TouchOtherWorldTown)) return _worldManager->UpdateTownTouch(true);
    if (!Tutorial::IsTutorialComplete(TutorialGroup::TouchWatchHouse)) _worldManager->UpdateWatchHouseTouch(true);
}

SideGlobalMenu* OtherWorldScene::SideMenu() const { return _globalMenu.Get(); }
