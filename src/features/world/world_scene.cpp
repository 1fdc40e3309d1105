/*
 * Runs the world map scene, both for the player's own world and for a visit to someone else's,
 * with the expedition flags in GameData deciding which. InitScene first settles a visit that has
 * just ended, then builds the menus and the map; EnterScene fills them and schedules the
 * tutorials; OnUpdate then drives the map and, at home, the timed checks. ExitScene stores the
 * map's position and scale and marks the visit, which the next InitScene may clear again. Other
 * code reaches the menus through static accessors and small forwarding methods, while requests to
 * other features go through WorldLinks.
 */
#include "features/world/world_scene.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "battle/flow/requests/www_battle_loader.h"
#include "design/table_manager.h"
#include "devtools/popup_develop_battle.h"
#include "features/raid/raid_endpoints.h"
#include "features/tutorial/tutorial.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_friend_menu.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/global_top.h"
#include "features/world/world_links.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "net/content/qx_notice.h"
#include "net/web/web_connector.h"
#include "platform/services/host.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("World", WorldScene);

namespace {

// The short wait put before the tutorial check and the first notices, so that they start after the
// scene's entry has run through.
constexpr float kMoment = 0.1f;

/// Winds `timer` on by this frame. True, and back to 0, once it is past `seconds`.
bool HasElapsed(float& timer, float seconds) {
    // The limit itself does not count as past. With a limit of 2 and frames of 0.5, the fourth
    // frame reaches 2.0 and gives false, the fifth reaches 2.5 and gives true. The extra 0.5 is
    // dropped, so intervals run slightly long.
    timer += Time().delta;
    if (timer <= seconds) return false;
    timer = 0;
    return true;
}

}  // namespace

WorldScene* WorldScene::Current() { return SceneDirector::GetCurScene<WorldScene>(); }
// Null while no WorldScene is current, and also before InitScene has made the menu, so callers
// must check the result. Top works the same way.
GlobalMenu* WorldScene::Menu() { return Current() ? Current()->_globalMenu.Get() : nullptr; }
GlobalTop* WorldScene::Top() { return Current() ? Current()->_globalTop.Get() : nullptr; }
WorldManager* WorldScene::GetWorldManager() const { return _worldManager.Get(); }

// Refreshes the map's areas that have a character on them. A `charIdx` of 0 means all such areas:
// with areas holding 0, 5 and 7, passing 0 refreshes the last two and passing 5 only the second.
// An area without a character is never touched.
void WorldScene::SearchWorldChange(std::int64_t charIdx) {
    for (const auto& area : Inventory::Instance().GetWorldList()) {
        if (area->_charIdx != 0 && (charIdx == 0 || charIdx == area->_charIdx)) {
            IfMap(&WorldManager::UpdateWorldState, area->_worldId);
        }
    }
}

void WorldScene::InitScene() {
    InitSceneStart();
    BindEffects();
    GameData& account = GameData::Instance();
    _enterTime = Util::GetCurrentTime();
    // The map's water, clouds and markers move for the eye only.
    Time().isAmbient = true;
    // A flag left over from an earlier stay in the world would otherwise still count as a running
    // quick expedition.
    WorldLinks::IsQuickExpeditionStarted() = false;
    // Must come before the visit is checked below, because it can end the visit and so change
    // which menus are shown.
    ReturnFromVisit();

    const bool isVisit = account.IsExpedition();
    // All three menus are created either way and only their visibility differs: the player's own
    // menu and top bar at home, the friend menu on a visit. The map is shown in both cases.
    _globalMenu = AddScreen<GlobalMenu>("World/Prefab_GlobalMenu", Root(), "GlobalMenu", !isVisit);
    _globalTop = AddScreen<GlobalTop>("World/Prefab_GlobalTop", Root(), "GlobalTop", !isVisit);
    _globalFriendMenu =
        AddScreen<GlobalFriendMenu>("World/Prefab_FriendGlobalMenu", Root(), "GlobalFriendMenu", isVisit);
    _worldManager = AddScreen<WorldManager>("World/Prefab_World_1", Root(), "World", true);

    // The device's times at which the points of the towers, the fragments and the library are full are read back once
    // a login, at its first world; a later return to the world leaves the times in memory as they are.
    if (std::exchange(account._isFirstWorld, false)) {
        // Covers players who finished the first tutorial before this login. For the others, the
        // callback in CheckTutorial shows the same notices once that tutorial is done.
        if (Tutorial::IsTutorialComplete(TutorialGroup::FirstWorld)) Delay(kMoment, &WorldScene::ShowFirstWorld);
        account.LoadDimensionAPTime();
        WorldLinks::LoadLibraryAPTime();
    }
    WorldLinks::StartChat();
}

// Acts on marks left before the scene was rebuilt. `_isExpeditionChange` says the visit is over,
// and all three flags are cleared together so that the next visit starts fresh. The marks for
// popups are reset as they are read, so each popup opens once.
void WorldScene::ReturnFromVisit() {
    GameData& account = GameData::Instance();
    ExpeditionInfo& visit = *account._expeditionInfo;
    if (visit._isExpeditionChange) {
        visit._isExpeditionExit = visit._isExpeditionChange = visit._isExpedition = false;
        WebConnector::SendSchedule();
    }
    if (std::exchange(account._isOtherWorldFromLevelRanking, false)) Popups().Show(PopupType::LevelRanking);
    // The mark is the guild's id, with 0 for none. While a visit still runs it is left as it is,
    // and the popup waits for a later return home.
    if (!visit._isExpedition && account._isWorldGuildDetailPopup > 0) {
        WorldLinks::OpenGuildDetail(std::exchange(account._isWorldGuildDetailPopup, 0));
    }
}

void WorldScene::EnterScene() {
    GameData& account = GameData::Instance();
    _enterTime = Util::GetCurrentTime();
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_Lobby);
    UpdateTopInfo();
    if (const ExpeditionInfo& visit = *account._expeditionInfo; visit._isExpedition) {
        Popups().Show<PopupFxExpeditionNametag>(PopupAnimation::None, false).InitPopup(visit._userName, visit._titleId);
    } else {
        // On a visit the host's name tag is shown instead, and none of the player's own checks
        // run.
        EnterOwnWorld();
    }
    // The flag is reset as it is read, so the guild is fetched once after a boss battle, without
    // opening its page.
    if (std::exchange(Global::Instance()._isBossBattle, false)) {
        WorldLinks::RequestGuild(WorldLinks::GuildPage::None, nullptr);
    }
    Delay(kMoment, &WorldScene::CheckTutorial);
    _globalMenu->CheckFastSearchAfterTutorial();
    WorldLinks::ClearFriendsBattleList();
    account.ClearDesignPeriodEvent();
    EnterSceneEnd();
    RefreshStaleLists();
    ResumeBattleTest();
}

void WorldScene::ResumeBattleTest() {
    // A count below 1 means no battle test is under way, and entering the world goes on as usual.
    if (BattleTally::Instance()._isBattleN < 1) return;
    // The tally of the last run stays up for minutes; the next run starts without it.
    InstanceMsg::Instance().GetNode().DestroyNow();
    Popups().Show<PopupDevelopBattle>().InitPopup();
}

// Uses the menu and the map without null checks, so it may run only after InitScene has made them.
void WorldScene::EnterOwnWorld() {
    Inventory::Instance().CheckNewStorage();
    _globalMenu->checkNewIndustryPoint();
    _globalMenu->checkRumor();
    _globalMenu->checkSuddenDungeon();
    _globalMenu->checkGeneralStore();
    _globalMenu->checkCamp();
    _worldManager->UpdateSearchReport();
    CheckEffect();
    _globalMenu->UpdateUnionIconNew();
    QueueUnlockedTutorials();
}

// Entering the world can happen many times in a short while. These limits, in seconds, keep each
// list from being fetched again while it is still recent.
void WorldScene::RefreshStaleLists() {
    constexpr int kFriendRequestSeconds = 10;
    constexpr int kEventBuffSeconds = 60;
    WorldLinks::RefreshFriendRequests(kFriendRequestSeconds);
    WorldLinks::RefreshEventBuffs(kEventBuffSeconds);
}

void WorldScene::ExitScene() {
    SceneBase::ExitScene();
    GameData& account = GameData::Instance();
    ExpeditionInfo& visit = *account._expeditionInfo;
    // The first exit of a visit leaves the player's own map; later ones leave the host's.
    if (!visit._isExpeditionExit && _worldManager) {
        const Vec3 position = _worldManager->GetWorldPosition();
        account._lastWorldScale = _worldManager->GetWorldScale();
        account._lastWorldPos = {position.x, position.y, position.z};
        SaveWorldScale();
    }
    // Has to follow the save above. Set any earlier, the mark would keep the player's own map from
    // being stored.
    if (visit._isExpedition) visit._isExpeditionExit = true;
}

void WorldScene::SaveWorldScale() const {
    // The scale is kept on the device only if the player's option is 1. It defaults to 0, so
    // nothing is written until the option is turned on.
    if (!_worldManager || Option::GetOption(Option::OptionType::WorldScale, 0) != 1) return;
    Option::SetOption(Option::OptionType::WorldScaleValue, Format("{0}", _worldManager->GetWorldScale()));
}

// On a visit the key presses the friend menu's own Back button, so the key and a tap leave by the
// same path. At home it returns false to say the key was not used.
bool WorldScene::AndroidBackButton() {
    if (!GameData::Instance().IsExpedition()) return false;
    _globalFriendMenu->Find<Button>("Back").Click();
    return true;
}

bool WorldScene::BackKeyFadesIntoChain() const {
    if (!GameData::Instance().IsExpedition()) return false;
    // Asks the friend menu where its way back leads, so the answer fits the scene that the Back
    // button would load.
    const auto [sceneName, loadingType] = GlobalFriendMenu::WayBack();
    return SceneDirector::FadesIntoChain(sceneName, loadingType);
}

void WorldScene::OnUpdate() {
    if (!_worldManager) return;
    if (!GameData::Instance().IsExpedition()) {
        // While this flag is set, the player's own world gets neither the timed checks nor the
        // map's trigger update. On a visit the flag is not looked at.
        if (Global::Instance()._is53591) return;
        PollServer();
    }
    _worldManager->UpdateWorldTrigger();
}

// Each check has its own timer, so they do not hold each other up. The timers move only while this
// method is called, which means they stand still during a visit and go on afterwards from where
// they were.
void WorldScene::PollServer() {
    if (HasElapsed(_noticeTime, 2)) {
        CheckDungeonEvent();
        CheckGeneralStore();
    }
    if (HasElapsed(_essenceTime, 14)) CheckEssence();
    if (HasElapsed(_raidTime, 300)) SendRequest<WWWGetRaidSchedule>();
}

void WorldScene::CheckEssence() {
    const List<std::int64_t> indexes = Inventory::Instance().GetEssenceIdxListFromWorld();
    // With no essence on any area there is nothing to ask for, and no request is sent.
    if (!indexes.empty()) WorldLinks::RequestEssences(indexes, false);
}

void WorldScene::HideHonorSubMenu() { IfTop(&GlobalTop::HideHonorInfo); }

// Each line tests its own condition, so several hints can be set up in one pass. Some wait for an
// earlier group: the dungeon hint needs FirstWorld done, the quick search needs DungeonManage, and
// monster defence needs Search. None of them apply on a visit.
void WorldScene::CheckTutorial() {
    if (GameData::Instance().IsExpedition()) return;
    using enum TutorialGroup;
    const auto isDone = Tutorial::IsTutorialComplete;
    Tutorial::CheckTutorial(FirstWorld,
                            WhileAlive([this](TutorialGroup) { Delay(kMoment, &WorldScene::ShowFirstWorld); }));
    if (isDone(FirstWorld) && !isDone(TutorialGroup::Dungeon)) _worldManager->UpdateDungeonTutorial();
    if (isDone(DungeonManage) && !isDone(FastSearch)) _globalMenu->UpdateFastSearchTutorial();
    if (!isDone(SearchComplete)) _worldManager->UpdateSearchCompleteTutorial();
    if (isDone(Search) && !isDone(MonsterDefense)) _worldManager->UpdateMonsterDefenseTutorial();
    // The town's hint appears from the third counted report on: a count of 2 is not enough, 3 is.
    if (!isDone(TutorialGroup::Town) && Option::GetTutorialData(Option::TutorialData::ReportCount) > 2) {
        _worldManager->Show("WorldRoot/World/Town/Tutorial");
    }
}

// The two notices are independent, and both can be shown. The guest login is for guest accounts on
// Android only; the notice needs a mobile device and a LINK_NOTICE entry that is not empty.
void WorldScene::ShowFirstWorld() {
    const DeviceFacts& device = Host::Instance().Facts();
    if (device.platform == HostPlatform::Android && GameData::Instance()._isGuest) Popups().Show(PopupType::GuestLogin);
    if (device.IsMobile() && !Tables().GameConfig("LINK_NOTICE").empty()) QXNotice::Show();
}

void WorldScene::UpdateTopInfo() {
    // On a visit the friend menu takes the place of the top bar, so the update goes there instead.
    if (GameData::Instance().IsExpedition()) return CallIf(_globalFriendMenu.Get(), &GlobalFriendMenu::UpdateInfo);
    IfTop(&GlobalTop::UpdateTop);
}

void WorldScene::CheckDungeonEvent() { IfMenu(&GlobalMenu::checkSuddenDungeon); }
void WorldScene::CheckGeneralStore() { IfMenu(&GlobalMenu::checkGeneralStore); }
void WorldScene::CheckCamp() { IfMenu(&GlobalMenu::checkCamp); }
void WorldScene::CheckNewUnion() { IfMenu(&GlobalMenu::UpdateUnionIconNew); }
void WorldScene::CheckNewStorage() { IfMenu(&GlobalMenu::checkNewStorage); }
void WorldScene::CheckNewIndustryPoint() { IfMenu(&GlobalMenu::checkNewIndustryPoint); }
void WorldScene::UpdateMissionIconNew() { IfMenu(&GlobalMenu::UpdateMissionIconNew); }
void WorldScene::UpdateTitleNew() { IfTop(&GlobalTop::UpdateTitleNew); }
void WorldScene::UpdateCollection() {
    if (GlobalMenu* menu = Menu()) menu->UpdateCollection();
}
void WorldScene::UpdateOtherWorldNew() { IfMap(&WorldManager::UpdateOtherWorldNew); }
void WorldScene::UpdateMultiworldEvent() { IfMap(&WorldManager::UpdateMultiworldEvent); }

// Does nothing on a visit, when the top bar that shows the count is hidden. UpdateNewEvent keeps
// to the same rule.
void WorldScene::UpdateEssenceCount() {
    if (!GameData::Instance().IsExpedition()) IfTop(&GlobalTop::UpdateEssenceCount);
}

void WorldScene::UpdateNewEvent() {
    if (!GameData::Instance().IsExpedition()) IfTop(&GlobalTop::UpdateNewEvent, false);
}

// The menu is switched as a whole, but of the top bar only the events are, so the rest of the bar
// stays as it was.
void WorldScene::ShowGlobalMenu(bool isShow) {
    IfMenu(&GlobalMenu::SetActive, isShow);
    IfTop(&GlobalTop::SetEventsActive, isShow);
}
