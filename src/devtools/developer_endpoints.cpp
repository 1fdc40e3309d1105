/*
 * Carries the answers to developer requests into the account data that the client holds. Some
 * answers are written straight into the inventory, the account or a manager; others only prompt a
 * fresh read from the server, and `Restart` goes back to the title instead. The steps in
 * `DeveloperReplies` are shared: the base classes of the header call them, and so do some handlers
 * here. Where a handler also refreshes a screen or follows up on the held areas, it generally
 * stores the new data first, since the refresh works from what is stored.
 */
#include "devtools/developer_endpoints.h"

#include "app/scene_director.h"
#include "design/core/missions/design_mission.h"
#include "design/table_manager.h"
#include "features/battle_pass/battle_pass_manager.h"
#include "features/friends/friend_endpoints.h"
#include "features/heroes/popup_character_info.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/modes/library_manager.h"
#include "features/modes/mode_endpoints.h"
#include "features/other_world/other_world_scene.h"
#include "features/raid/raid_endpoints.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/log.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/suppressor.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

// These two tell `RequestCampInfo` which kind of index it is given, that of a camp or that of a
// camp base.
constexpr int kCamp = 1;
constexpr int kCampBase = 2;

/// What follows a change of the held areas: their essences are read, and the map shows them again.
void AfterAreasChanged() {
    // The list comes from the areas already in the inventory, so callers must store or remove
    // areas before they come here. With no essences held, no request is sent.
    if (const auto essences = Inventory::Instance().GetEssenceIdxListFromWorld(); !essences.empty()) {
        WorldLinks::RequestEssences(essences, true);
    }
    WorldScene::IfMap(&WorldManager::UpdateWorldState, WorldScene::kEveryArea);
}

}  // namespace

namespace DeveloperReplies {

void LogRefusal() { Log::Error("response content error"); }

void TakeRoster(const List<GetCharacterPramOutPutData>& heroes) {
    Inventory::Instance().setCharacterListData(heroes, false);
}

void TakeMonsters(List<GetMonsterPramOutPutData>& monsters) {
    // The answer carries the first meeting as a number, which is turned into a `DateTime` in place
    // before the list is stored; that is why the list is not const. A number below 1 means no time
    // and leaves a default `DateTime`.
    for (GetMonsterPramOutPutData& monster : monsters) {
        monster._firstmetTime =
            monster._firstmetTimeDouble >= 1 ? Util::gettimeof64bit(monster._firstmetTimeDouble) : DateTime();
    }
    Inventory::Instance().setMonsterListData(monsters, false);
}

void TakeItems(const List<Shared<Item>>& items) { Inventory::Instance().changeItemListData(items); }

void TakeSuppressorRow(const TestSuppressorData& row) {
    const Inventory& inventory = Inventory::Instance();
    const Shared<World> area = inventory.GetWorld(row._worldId);
    // A row for an area that the inventory does not hold is dropped.
    if (!area) return;
    area->_stabilityPoint = row._stabilityPoint;
    area->_stabilityLevel = row._stabilityLevel;
    // The area and its suppressor each keep their own stability, so both are written. An index
    // below 1 means that the area has no suppressor, and then the row's material goes unused.
    if (area->_suppressorIdx < 1) return;
    if (const Shared<SuppressorData> suppressor = inventory.GetSuppressor(area->_suppressorIdx)) {
        suppressor->_stabilityPoint = row._stabilityPoint;
        suppressor->_stabilityLevel = row._stabilityLevel;
        suppressor->_setMaterial = row._setMaterial;
    }
}

void TakeEventEssence(const TestAddEventEssenceParamOutput& answer) {
    Inventory& inventory = Inventory::Instance();
    inventory.SetEventEssence(answer._data);
    if (!WorldScene::Current()) return;
    if (const Shared<World> area = inventory.GetWorldByEventEssenceIdx(answer._data->_idx)) {
        WorldScene::IfMap(&WorldManager::UpdateWorldEventEssenceState, area->_worldId);
    }
    inventory.SetWorld(answer._world);
}

void TakeRaidAnswer(bool isActive) {
    if (isActive) return SendRequest<WWWGetRaidSchedule>();
    ToastCenter("not working");
}

void Restart() {
    // The queue is emptied before the scene changes, so that no request made for the old state is
    // still waiting when the title starts.
    WebConnector::init();
    SceneDirector::ChangeScene("Title", SceneDirector::LoadingType::FadeEffect);
}

}  // namespace DeveloperReplies

void WWWMissionReset::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    // Without `_isTestComplete` the answer is a reset, and the mission is just forgotten.
    // Otherwise the id is looked up as a group's, and an unknown group changes nothing.
    if (!_outputParam._isTestComplete) return inventory.RemoveMission(_outputParam._missionID);
    const auto group = Tables().GetMissionGroup(_outputParam._missionID);
    if (!group) return;
    // Read once, so that all missions of the group carry the same time.
    const DateTime now = Util::GetCurrentTime();
    for (const auto& [id, mission] : group->_designMissionList) {
        // Each mission's progress is set to its own `_missionValue`. Whether rewards count comes
        // from the request, not from the answer.
        inventory.ChangeMissionProgress(mission->_id, mission->_missionValue, mission->_missionValue,
                                        !_inputParam._isNoReward, now, now);
    }
}

void WWWScenarioReset::OnSuccess() { Inventory::Instance().RemoveScenario(_outputParam._group); }

void WWWTestAddCharacter::OnSuccess() {
    // The base stores the new roster first; an open hero popup then rebuilds its list from it.
    HeroRosterTest::OnSuccess();
    Popups().IfOpen(&PopupCharacterInfo::UpdateCharacterList);
}

void WWWTestGoldCash::OnSuccess() {
    GameData& account = GameData::Instance();
    account.set_gold(_outputParam._gold);
    account.set_eventCash(_outputParam._eventCash);
    account._currency->SetCurrency(_outputParam._currency);
    SceneDirector::Instance().UpdateMoneyInfo();
    WorldScene::IfMap(&WorldManager::UpdateWorldState, WorldScene::kEveryArea);
}

void WWWTestHonorChange::OnSuccess() {
    GameData& account = GameData::Instance();
    account.set_honorPoint(_outputParam._honorPoint);
    account._maxHonorPoint = _outputParam._maxHonorPoint;
    account._industryPoint = _outputParam._industryPoint;
    account._maxIndustryPoint = _outputParam._maxIndustryPoint;
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
}

void WWWTestBattlePassPoint::OnSuccess() {
    BattlePassManager::Instance().SetBattlePassData(_outputParam._battlePassData);
}

void WWWTestAddStorage::OnSuccess() {
    // The mail arrives in the mailbox's own tab; the auction tab holds nothing a test can send.
    WebConnector::Instance().Add<WWWGetStorage>().Req(MailTab::eNormal);
}

void WWWTestWorld::OnSuccess() {
    Inventory::Instance().setWorldListData(_outputParam._listData);
    AfterAreasChanged();
}

void WWWTestCloseWorld::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    // An index of 0 or less means that the area had no dungeon to give up.
    if (_outputParam._dungeonIdx > 0) inventory.RemoveDungeon(_outputParam._dungeonIdx);
    inventory.RemoveWorld(_outputParam._worldId);
    AfterAreasChanged();
}

void WWWTestIntimacy::OnSuccess() {
    // Each area leads to one request at most, and a camp goes before a camp base: `_campIdx` 3
    // asks for camp 3 whatever the other index is, 0 with `_campBaseIdx` 5 asks for camp base 5,
    // and two zeros ask for nothing.
    for (const GetWorldPramOutPutData& area : _outputParam._listData) {
        if (area._campIdx >= 1) {
            WorldLinks::RequestCampInfo(area._worldId, kCamp, area._campIdx);
        } else if (area._campBaseIdx >= 1) {
            WorldLinks::RequestCampInfo(area._worldId, kCampBase, area._campBaseIdx);
        }
    }
    Inventory::Instance().setWorldListData(_outputParam._listData);
}

void WWWTestAddDungeon::OnSuccess() { Inventory::Instance().SetWorld(_outputParam._data); }

void WWWTestAttachSanctum::OnSuccess() {
    for (const auto& essence : _outputParam._newEssenceDataList) Inventory::Instance().SetNewEssence(essence);
}

void WWWTestTile::OnSuccess() {
    // Guard posts and tiles are all stored before the map is told, so one refresh shows the whole
    // change.
    Inventory& inventory = Inventory::Instance();
    for (const auto& post : _outputParam._guardpostList) inventory.SetGuardPost(post);
    for (const auto& tile : _outputParam._list) inventory.SetOtherWorldTile(tile);
    OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, OtherWorldManager::kEveryTile);
}

void WWWTestSuppressor::OnSuccess() {
    // The single answer is repacked as a row, so that one area follows the same rules as the rows
    // of a group.
    TestSuppressorData row;
    row._worldId = _outputParam._worldId;
    row._stabilityLevel = _outputParam._stabilityLevel;
    row._stabilityPoint = _outputParam._stabilityPoint;
    row._setMaterial = _outputParam._setMaterial;
    DeveloperReplies::TakeSuppressorRow(row);
}

// The answer brings no list of its own, so the held waits are simply emptied.
void WWWTestClearBattleTime::OnSuccess() { Inventory::Instance()._waitBattleTimeList.clear(); }

void WWWTestResetCollection::OnSuccess() {
    GameData& account = GameData::Instance();
    account._collectionRewards.clear();
    account._collections.Clear();
}

void WWWTestResetDimensionCube::OnSuccess() {
    GameData& account = GameData::Instance();
    account._dimensionCubeAP = _outputParam._dimensionCubeAP;
    account._dimensionCompleteList.clear();
}

void WWWTestResetFragment::OnSuccess() {
    GameData& account = GameData::Instance();
    // The focus returns to the first stage whether the request resets or clears.
    account._focusDimensionFragmentStage = 1;
    account._dimensionFragmentAfterScenario = 0;
    if (_inputParam._isClear) return;
    // For a reset, stage 0 stands for all stages, while another number, such as 3, forgets that
    // entry alone. A clear has already returned and keeps the held entries.
    if (_inputParam._stage == 0) return account._dimensionFragmentInfo.Clear();
    account._dimensionFragmentInfo.Remove(_inputParam._stage);
}

void WWWTestResetLibrary::OnSuccess() {
    LibraryManager& library = LibraryManager::Instance();
    library._focusLibraryStage = 1;
    library._libraryAfterScenario = 0;
    // The stage is chosen as for the fragment, but without an early return, because the status
    // request below must go out for a clear as well.
    if (!_inputParam._isClear) {
        if (_inputParam._stage == 0) {
            library._libraryInfo.Clear();
        } else {
            library._libraryInfo.Remove(_inputParam._stage);
        }
    }
    SendRequest<WWWGetLibraryStatus>();
}

void WWWTestUnion::OnSuccess() {
    for (const auto& entry : _outputParam._listData) UnionManager::Instance().Add(entry);
}

void WWWTestAddFriend20::OnSuccess() {
    // The answer does not name the new friends, so the whole list is read again.
    SendRequest<WWWGetFriendsList>([](auto& input) { input._type = FriendsType::all; });
}

void WWWTestResetFriendBattleTime::OnSuccess() { SendRequest<WWWGetFriendsBattleTime>(); }
