/*
 * Keeps the world map in step with the game state. On creation it finds the town, the areas and
 * the entrances in the layout and registers the areas by id; later calls look an area up there and
 * pass the work on to it. A timed update refreshes the report sign and asks for suppressor
 * results. The map's position is applied in two steps: it is first stored, and
 * `ResetWorldPosition` then moves the map to it.
 */
#include "features/world/map/world_manager.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/map/comp_world.h"
#include "features/world/map/entrances.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "net/scheduler.h"
#include "state/game_data.h"
#include "state/records/dungeon.h"
#include "state/records/town.h"
#include "state/records/world.h"
#include "ui/maps/pinch_zoom.h"
#include "ui/maps/scroll_item.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

// The layout's position is taken first as the default, and `RestoreView` may replace it with the
// remembered one. The delayed reset applies whichever is left, so both must run before it fires.
// On an expedition the layout's position and scale stay, since the remembered view belongs to the
// player's own map.
void WorldManager::OnCreate() {
    _world = Find("WorldRoot/World");
    _worldResetPosition = _world->Position();
    SetupWorld();
    UpdateReport();
    OpenEffectAfter(0.4f);
    Delay(0.1f, &WorldManager::ResetWorldPosition);
    if (!GameData::Instance().IsExpedition()) RestoreView();
}

void WorldManager::RestoreView() {
    constexpr float kFirstRememberedScale = 1.5f;
    GameData& account = GameData::Instance();
    const Vec3 last{account._lastWorldPos.x, account._lastWorldPos.y, account._lastWorldPos.z};
    // A position a hair's breadth from the origin counts as none stored.
    constexpr float kLeastSquaredDistance = 1e-10f;
    // The sum is a squared length, so the bound of 1e-10 means a distance of 0.00001.
    if (last.x * last.x + last.y * last.y + last.z * last.z >= kLeastSquaredDistance) _worldResetPosition = last;
    if (Option::GetOption(Option::OptionType::WorldScale, 0) == 1) {
        const std::string stored = Option::GetOption(Option::OptionType::WorldScaleValue, "");
        // With the option on, the stored text replaces the account's scale, and text that is not a
        // number gives 1.5. With the option off, the scale already in the account is used.
        account._lastWorldScale = static_cast<float>(TryParseDouble(stored).value_or(kFirstRememberedScale));
    }
    // A scale of zero or less counts as none stored and leaves the layout's scale alone.
    if (account._lastWorldScale > 0) SetWorldScale(account._lastWorldScale);
}

// Also switches pinching and scrolling on, so the player's control over the map comes with the
// same call that places it.
void WorldManager::ResetWorldPosition() {
    _world->Get<PinchZoom>().SetEnabled(true);
    _world->Get<ScrollItem>().SetEnabled(true);
    _world->SetPosition(_worldResetPosition);
}

void WorldManager::SetupWorld() {
    // The layout must contain a town, as `_compTown` is used without a check throughout. The three
    // entrances may be missing, and their calls then do nothing.
    _compTown = _world->TryGetInChildren<CompTown>();
    _compTown->InitTown(_world->Find("Ray"));
    for (CompWorld* area : _world->GetAllInChildren<CompWorld>()) AddArea(*area);
    // Needs the town and all the layout's areas to be registered, because it walks through exactly
    // those.
    UpdateWorldTrigger();
    _compDimension = _world->TryGetInChildren<CompDimension>();
    _compGoOtherWorld = _world->TryGetInChildren<CompGoOtherWorld>();
    _compLibrary = _world->TryGetInChildren<CompLibrary>();
    UpdateDimensionState();
    UpdateLibraryState();
    if (_compGoOtherWorld) _compGoOtherWorld->UpdateState();
}

void WorldManager::OnUpdate() {
    // Without this gate the report and the suppressors would be looked at on every frame.
    if (!_refreshGate.Pass()) return;
    UpdateReport();
    RequestUpdateSuppressor();
}

void WorldManager::RequestUpdateSuppressor() {
    if (GameData::Instance().IsExpedition() || Global::Instance()._is53591) return;
    // The list is tested first, so the 60-second gate is only asked while there is a suppressor to
    // calculate.
    if (Inventory::Instance().GetWorldSuppressorList().Count() > 0 && _suppressorGate.Pass()) {
        WorldLinks::RequestSuppressorCalculation();
    }
}

void WorldManager::AddArea(CompWorld& area) { _dicCompWorldList.Set(area._worldID, area); }

CompWorld* WorldManager::FindCompWorld(int worldID) const { return _dicCompWorldList.Get(worldID).Get(); }

// An id that is not registered gives an empty list, so the loops of the callers simply do nothing.
List<CompWorld*> WorldManager::Areas(int worldID) const {
    List<CompWorld*> areas;
    for (const auto& [id, area] : _dicCompWorldList) {
        if (worldID == WorldScene::kEveryArea || worldID == id) areas.Add(area.Get());
    }
    return areas;
}

// The bounds of neighbouring lands can overlap, so among those that contain the point the one with
// the nearest centre wins. With centres 40 and 25 away, the second is chosen. At equal distance
// the one met first stays.
CompWorld* WorldManager::AreaAt(Vec2 point) const {
    const auto distance = [&](const CompWorld* area) {
        return (area->GetNode().WorldPosition().Flat() - point).Length();
    };
    CompWorld* nearest = nullptr;
    for (CompWorld* area : Areas(WorldScene::kEveryArea)) {
        if (!area->Find<Widget>("Land").WorldBounds().Contains(point)) continue;
        if (!nearest || distance(area) < distance(nearest)) nearest = area;
    }
    return nearest;
}

void WorldManager::UpdateWorldTrigger() {
    for (const auto& [id, area] : _dicCompWorldList)
        area->InitIntersects() ? area->TriggerEnter() : area->TriggerExit();
    _compTown->InitIntersects() ? _compTown->TriggerEnter() : _compTown->TriggerExit();
}

void WorldManager::UpdateWorldState(int worldID) {
    for (CompWorld* area : Areas(worldID)) area->UpdateWorldInfo();
    // The report belongs to the town and not to an area, so it is refreshed only when the whole
    // map is.
    if (worldID == WorldScene::kEveryArea) UpdateReport();
    // Once the tutorial is complete this no longer touches its marks, so hiding them takes a
    // direct call to `UpdateSearchCompleteTutorial`.
    if (!Tutorial::IsTutorialComplete(TutorialGroup::SearchComplete)) UpdateSearchCompleteTutorial();
}

// Redraws only those of the chosen areas whose stored record has a dungeon, and leaves the rest as
// they are.
void WorldManager::UpdateWorldDungeonState(int worldID) {
    for (CompWorld* area : Areas(worldID)) {
        const auto world = Inventory::Instance().GetWorld(area->_worldID);
        if (world && world->_dungeonIdx > 0) area->UpdateWorldInfo();
    }
}

void WorldManager::UpdateWorldEssence(int worldID) {
    for (CompWorld* area : Areas(worldID)) area->UpdateEssence();
}

void WorldManager::UpdateWorldEssenceState(int worldID) {
    for (CompWorld* area : Areas(worldID)) area->UpdateEssenceState();
}

void WorldManager::UpdateWorldEventEssenceState(int worldID) {
    for (CompWorld* area : Areas(worldID)) area->UpdateEventEssence();
}

void WorldManager::UpdateCamp(int worldID) {
    if (CompWorld* area = FindCompWorld(worldID)) area->UpdateCamp();
}

void WorldManager::UpdateSuppressor(int worldID) {
    if (CompWorld* area = FindCompWorld(worldID)) area->UpdateSuppressor();
}

void WorldManager::UpdateSenarioReward(int worldID) {
    if (CompWorld* area = FindCompWorld(worldID)) area->UpdateSenarioReward();
}

void WorldManager::ChangeDetailSearch(bool isDetail) {
    for (const auto& [id, area] : _dicCompWorldList) area->SetFastSearchDetail(isDetail);
}

void WorldManager::AddNewEssenceProduction(int worldId, int itemID, std::int64_t count) {
    if (CompWorld* area = FindCompWorld(worldId)) area->AddNewEssenceProduction(itemID, count);
}

void WorldManager::AddWorldEssenceGetFx(int worldID, std::int64_t getEssence) {
    if (CompWorld* area = FindCompWorld(worldID)) area->AddEssenceGetFx(getEssence);
}

void WorldManager::AddWorldEssenceDefenceGetFx(int worldID, int nCount, int nGetMoney) {
    if (CompWorld* area = FindCompWorld(worldID)) area->AddEssenceDefenceGetFx(nCount, nGetMoney);
}

void WorldManager::UpdateDungeonExpedition(int worldID, int nCount, int nGetMoney) {
    if (CompWorld* area = FindCompWorld(worldID)) area->AddVisitorRewardFx(nCount, nGetMoney);
}

void WorldManager::OpenEffect() {
    // The list is emptied before the first effect plays. An id added meanwhile waits for the next
    // call, and none is played again by a later one. Ids that are not on the map are dropped.
    for (const int worldID : std::exchange(_opeenEffectList, {})) {
        if (CompWorld* area = FindCompWorld(worldID)) area->OpenEffect();
    }
}

void WorldManager::OpenRegionEffect(int worldID) {
    if (CompWorld* area = FindCompWorld(worldID)) area->OpenRegionEffect();
}

void WorldManager::UpdateReport() {
    const Inventory& inventory = Inventory::Instance();
    const Scheduler::ScheduleData& clock = Scheduler::Instance()._data;
    // Turns passed since the count kept in the town's state: a clock at 130 and a town at 100 give
    // 30.
    const std::int64_t turns = clock._totalTurn - inventory.GetTownState(false)->_totalTurn;
    const int fullTurns = Tables().GameConfigInt("REPORT_MAXTURN");
    // The sign needs enough turns, the player's own map and at least one dungeon.
    const bool isDue = turns >= Tables().GameConfigInt("REPORT_MAKETURN") && !GameData::Instance().IsExpedition() &&
                       inventory.GetDungeonCount() > 0;
    const View report = _compTown->Show("Report", isDue);
    report.Show("Complete", turns >= fullTurns);
    report.Show("Progress", turns < fullTurns);
    // With 48 turns for a full report, 36 turns fill the bar to 0.75. At 60 turns "Complete"
    // replaces "Progress", and the clamp holds the value at 1.
    report.SetValue("Progress/Foreground", Clamp01(static_cast<float>(turns) / static_cast<float>(fullTurns)));
    report.Show("New", clock._incomeReportWeekOfYear > 0);
}

void WorldManager::UpdateSearchReport() {
    if (WorldLinks::HasSearchReports()) Popups().Show(PopupType::SearchReport);
}

void WorldManager::UpdateTownState() { _compTown->UpdateState(); }

void WorldManager::UpdateDimensionState() {
    if (_compDimension) _compDimension->UpdateState();
}

void WorldManager::UpdateLibraryState() {
    if (_compLibrary) _compLibrary->UpdateState();
}

void WorldManager::OpenDimension(TutorialGroup group) {
    if (_compDimension) _compDimension->OpenDimension(group);
}

void WorldManager::OpenLibrary() {
    if (_compLibrary) _compLibrary->OpenLibrary();
}

void WorldManager::OpenGoOtherWorld() {
    if (_compGoOtherWorld) _compGoOtherWorld->Unlock(TutorialGroup::GoOtherWorld);
}

void WorldManager::OpenMultiWorld() {
    if (_compGoOtherWorld) _compGoOtherWorld->Unlock(TutorialGroup::MultiWorld);
}

void WorldManager::UpdateOtherWorldNew() {
    if (_compGoOtherWorld) _compGoOtherWorld->UpdateOtherWorldNew();
}

void WorldManager::UpdateMultiworldEvent() {
    if (_compGoOtherWorld) _compGoOtherWorld->UpdateEventMark();
}

// Marks the areas where an explorer has no turns left, as long as the tutorial is still ahead.
// Afterwards the same call hides every mark, so it serves both to show and to clear.
void WorldManager::UpdateSearchCompleteTutorial() {
    if (GameData::Instance().IsExpedition()) return;
    const bool isAhead = !Tutorial::IsTutorialComplete(TutorialGroup::SearchComplete);
    for (const auto& [id, area] : _dicCompWorldList) {
        // The root is dereferenced below, so areas that are not initialised yet must be passed
        // over.
        if (!area->IsInitialize()) continue;
        const bool isWaiting = area->GetWorld() && area->GetWorld()->_charIdx > 0 && area->GetLeftTurn() < 1;
        // The explorer has two layouts, one of them for standing beside a monster. Both get the
        // same value, so the mark is right whichever is in use.
        for (const std::string_view group : {CompWorld::kExplorer, CompWorld::kExplorerBesideMonster}) {
            View(*area->GetETCRoot()).Show(Format("{0}/Searching/Tutorial", group), isAhead && isWaiting);
        }
    }
}

// Goes by the dungeons in the inventory, so an area whose dungeon is no longer listed keeps its
// mark as it was. Areas without a dungeon root are skipped.
void WorldManager::UpdateDungeonTutorial() {
    for (const auto& dungeon : Inventory::Instance().getDungeonList()) {
        const CompWorld* area = FindCompWorld(dungeon->_worldId);
        if (!area || !area->GetDungeonRoot()) continue;
        View(*area->GetDungeonRoot()).Show("Dungeon/Tutorial", !Tutorial::IsTutorialComplete(TutorialGroup::Dungeon));
    }
}

void WorldManager::UpdateMonsterDefenseTutorial() {
    if (GameData::Instance().IsExpedition()) return;
    const bool isAhead = !Tutorial::IsTutorialComplete(TutorialGroup::MonsterDefense);
    for (const auto& [id, area] : _dicCompWorldList) {
        // Every initialised area gets the same value, whether or not a monster is attacking there.
        if (area->IsInitialize()) View(*area->GetETCRoot()).Show("MonsterDefense/Tutorial", isAhead);
    }
}

void WorldManager::Message(Button& button) {
    if (button.Name() == "Town") SceneDirector::ChangeScene("Town", SceneDirector::LoadingType::Fade);
    if (button.Name() == "Report") RequestTownReport(button);
}

// The refusals come first, so a visitor or a player with full storage sends no request. A waiting
// income ranking report then takes precedence over the ordinary one, which needs another press.
void WorldManager::RequestTownReport(Button& button) {
    if (GameData::Instance().IsExpedition()) return ToastTop(Texts::kOtherLords);
    if (GameData::Instance().isItemFull()) return ToastCenter(Texts::kStorageFullForReport);
    if (Scheduler::Instance()._data._incomeReportWeekOfYear > 0) return WorldLinks::RequestIncomeRankingReport(button);
    WorldLinks::RequestTownReport(button);
}
