/*
 * Sends the requests that start, shorten, cancel or flee an exploration, and applies their
 * answers. Each success handler first stores the returned area record in Inventory and then
 * refreshes the map, menus and popups, which may be closed or absent at that time. A start is also
 * remembered as pending, so that a second one is refused until the first has ended.
 */
#include "features/world/explore/explore_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "features/heroes/popup_character_info.h"
#include "features/missions/mission_endpoints.h"
#include "features/tutorial/tutorial.h"
#include "features/world/explore/exploration.h"
#include "features/world/explore/popup_fast_search.h"
#include "features/world/explore/popup_search.h"
#include "features/world/explore/popup_search_speed_up.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/report_endpoints.h"
#include "features/world/world_scene.h"
#include "foundation/log.h"
#include "model/character.h"
#include "net/web/endpoint.h"
#include "net/web/www_data.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "state/records/world.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

// Holds a handle and not a flag, so nobody has to reset it: once the request object is gone, the
// handle is empty and a new start is allowed.
struct PendingStart {
    Handle<WWWData> request;
};

// The two thresholds are tested separately: 12 turns can only reach the tutorial, while 30 turns
// also report the mission.
void ReportLongExploration(int turns) {
    constexpr int kTutorialTurns = 10;
    constexpr int kMissionTurns = 30;
    if (turns >= kTutorialTurns && !Tutorial::IsTutorialComplete(TutorialGroup::SearchTurn))
        Tutorial::CheckTutorial(TutorialGroup::SearchTurn);
    if (turns >= kMissionTurns) WWWMissionProgress::SendProgress(MissionProgress::Condition::Search_30_Turn, 1);
}

}  // namespace

bool WWWExploreWorld::_prevExplore() { return static_cast<bool>(Service<PendingStart>().request); }

void WWWExploreWorld::Start(int worldId, std::int64_t charIdx, std::uint8_t exploreType, bool isTutorialCheck) {
    constexpr int kTextStartUnanswered = 53586;
    if (_prevExplore()) return ToastTop(kTextStartUnanswered);
    const auto area = Inventory::Instance().GetWorld(worldId);
    // The index must belong to a hero the player has, since the design id for the request is read
    // from that hero.
    const Shared<Character> hero = Inventory::Instance().GetCharacterData(charIdx);
    const int charId = hero->_designId;
    SendRequest<WWWExploreWorld>([&](auto& input) {
        // An area explored for the first time has no record yet, so its index goes out as 0 and
        // `_worldId` alone identifies it.
        input._worldIdx = area ? area->_idx : 0;
        input._worldId = worldId;
        input._charIdx = charIdx;
        input._charId = charId;
        input._exploreType = exploreType;
        input._isTutorialCheck = isTutorialCheck;
    });
}

// This class answers false in LogsUnhandledFailure, so the failure is logged here by name.
bool WWWExploreWorld::OnFailure(STATE result) {
    Log::Error(Format("response content error : {0}", EnumName(result)));
    return false;
}

void WWWExploreWorld::Req() {
    // The handle is taken before the base call because that call may end with this request
    // destroyed. After it, only the handle may be tested; an empty one means that there is nothing
    // to mark as pending.
    const Handle<WWWData> self(this);
    Endpoint::Req();
    if (self) Service<PendingStart>().request = self;
}

void WWWExploreWorld::OnSuccess() {
    const auto& answer = _outputParam;
    Analytics().LogRetention("explore_try", Exploration::AreaName(answer._worldId));

    Inventory& inventory = Inventory::Instance();
    GameData& account = GameData::Instance();
    inventory.changeItemListData(answer._itemList);
    account.set_gold(answer._gold);
    account.set_cash(answer._cash);
    account.set_eventCash(answer._eventCash);
    // The record must be stored before it is read back: on a first exploration Inventory has none
    // for this area until now, and the steps below use it.
    inventory.SetWorld(answer._data);
    const Shared<World> area = inventory.GetWorld(answer._worldId);

    WorldScene::IfMap(&WorldManager::UpdateWorldState, answer._worldId);
    WorldScene::IfMenu(&GlobalMenu::CheckFastSearchAfterTutorial);
    // Turns left just after the start are the full length of the exploration. They are reported
    // only while the world scene is up.
    if (WorldScene::Current()) ReportLongExploration(Exploration::TurnsLeft(*area));
    // The hero is now away, so the card leaves the fast search list; ShowExplorerReturned puts it
    // back.
    Popups().IfOpen(&PopupFastSearch::RemoveList, List<std::int64_t>{answer._charIdx});
    Popups().IfOpen(&PopupSearch::InitPopup, answer._worldId);
    // Depends on what the caller passed to Start, which is kept in the request's input.
    if (_inputParam._isTutorialCheck) Tutorial::CheckTutorial(TutorialGroup::Search);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Search_Area_Time, area->GetDesignWorld()->_group, 1,
                                          false);
}

void WWWShortenExploreWorld::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    Inventory::Instance().SetWorld(_outputParam._data);
    WorldScene::IfMap(&WorldManager::UpdateWorldState, _outputParam._worldId);
    // The popup is told last, when Inventory already holds the reduced items and the new state of
    // the exploration.
    Popups().IfOpen(&PopupSearchSpeedUp::OnShortened);
}

void WWWCancelExploreWorld::Send(const World& area) {
    SendRequest<WWWCancelExploreWorld>([&](auto& input) { input.SetExploration(area); });
}

void WWWCancelExploreWorld::OnSuccess() {
    constexpr int kTextCancelled = 51256;
    // Everything below draws from Inventory, so the cancelled state has to be in place first.
    Inventory::Instance().SetWorld(_outputParam._data);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    WorldScene::IfMap(&WorldManager::UpdateWorldState, _outputParam._worldId);
    WorldScene::IfMenu(&GlobalMenu::CheckFastSearchAfterTutorial);
    ToastCenter(kTextCancelled);
    ShowExplorerReturned(_outputParam._worldId, _outputParam._charIdx);
}

void WWWFleeExploreWorld::Send(const World& area, Button* button) {
    SendRequest<WWWFleeExploreWorld>(
        [&](auto& input) {
            // Only the area is named here; unlike a start, this request sets no hero.
            input._worldIdx = area._idx;
            input._worldId = area._worldId;
        },
        button);
}

void WWWFleeExploreWorld::OnSuccess() {
    constexpr int kTextFled = 52910;
    Inventory::Instance().SetWorld(_outputParam._data);
    RefreshFoundMonsterLists();
    ToastTop(kTextFled);
}

// Each step concerns a popup that may not be open. The records must be up to date before the call,
// because the popups are given only ids and have to look up the rest.
void ShowExplorerReturned(int worldId, std::int64_t charIdx) {
    Popups().IfOpen(&PopupSearch::InitPopup, worldId);
    Popups().IfOpen(&PopupFastSearch::AddCard, charIdx);
    Popups().IfOpen(&PopupCharacterInfo::ReloadFromStart);
}
