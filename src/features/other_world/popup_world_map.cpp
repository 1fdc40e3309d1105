/*
 * Shows the other worlds as entries and income markers. Each is tied by its stored id to a design
 * row, and through that row's city id to a city record in Inventory. InitPopup finds the
 * components under the popup's nodes, fills them and files them by id; UpdateState and UpdateNew
 * later walk those maps instead of searching the nodes again. Cities are read from Inventory at
 * each update, so a changed city shows only once one of these calls runs. Pressing an entry notes
 * the choice in GameData, then changes the scene or first asks for the city to be created.
 */
#include "features/other_world/popup_world_map.h"

#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/table_manager.h"
#include "features/multi_world/comp_multi_world.h"
#include "features/other_world/other_world_endpoints.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/popup/popup_lock.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupWorldMap);
REGISTER_COMPONENT(CompOtherWorld);
REGISTER_COMPONENT(CompOtherWorldReport);

namespace {

constexpr int kFirstWorld = 1;

// A missing design row and a city id below 1 both give null before Inventory is asked, so callers
// have one pointer to test.
Shared<CityInfoData> CityOf(const Shared<DesignOtherWorldData>& world) {
    return world && world->_cityID >= 1 ? Inventory::Instance().GetCityInfo(world->_cityID) : nullptr;
}

/// The city's income while it waits to be collected, else none.
std::optional<std::int64_t> WaitingIncome(const Shared<DesignOtherWorldData>& world) {
    const auto city = CityOf(world);
    // No value means that nothing waits, which differs from a waiting income of 0: that one is
    // still shown, as "0".
    if (!city || !city->_isReport) return std::nullopt;
    return Inventory::Instance().GetCityReward(city->_cityId);
}

// Both tutorial groups must be complete; while either is open the player still counts as new here.
bool IsBeforeFirstVisit() {
    return !Tutorial::IsTutorialComplete(TutorialGroup::FirstWorldMap) ||
           !Tutorial::IsTutorialComplete(TutorialGroup::TouchOtherWorldTown);
}

}  // namespace

// ---- A world.

void CompOtherWorld::InitOtherWorld() {
    _designOtherWorld = Tables().getOtherWorld(_otherworldID);
    // Without a design row the entry keeps its laid-out look, and its income and new mark are not
    // updated either.
    if (!_designOtherWorld) return;
    const DesignOtherWorldData& world = *_designOtherWorld;
    SetText("GoOtherWorld/Name", Tables().String(world._name));
    SetSprite("GoOtherWorld", world._folder + world._atlas, world._image);
    const auto needed = Tables().GetDesignHonor(world._needHonor);
    // The grade index has to reach the needed honor: with a need of 5, index 4 is locked and index
    // 5 is open.
    const bool isLocked = HonorGate::PlayerGrade()->_index < world._needHonor;
    Show("GoOtherWorld/Lock", isLocked);
    if (isLocked) {
        SetText("GoOtherWorld/Lock/Label",
                needed ? Format(Tables().String(50011), HonorGate::NameOf(*needed)) : std::string());
        SetButtonEnabled("GoOtherWorld", false);
    } else {
        SetButtonEnabled("GoOtherWorld", true);
        // Before the first visit only the first world is open, and it shows the way.
        const bool isFirst = static_cast<int>(world._id) == kFirstWorld;
        const bool isBefore = IsBeforeFirstVisit();
        Show("GoOtherWorld/Tutorial", isBefore && isFirst);
        // This takes back the enabling above: a new player with enough honor for world 2 still
        // finds its button disabled, while world 1 stays open.
        if (isBefore && !isFirst) SetButtonEnabled("GoOtherWorld", false);
    }
    UpdateReport();
    UpdateNew();
}

void CompOtherWorld::UpdateReport() {
    const auto income = WaitingIncome(_designOtherWorld);
    SetText("GoOtherWorld/Report", Format("{0}", income.value_or(0)));
    Show("GoOtherWorld/Report", income.has_value());
}

void CompOtherWorld::UpdateNew() {
    const auto city = CityOf(_designOtherWorld);
    Show("GoOtherWorld/New", city && city->_isNew);
}

void CompOtherWorld::GoOtherWorld() {
    // Sent before the city check, so the step is reported even when the world has no city and the
    // press ends there.
    Tutorial::SendTutorial(TutorialGroup::FirstWorldMap);
    const auto city = CityOf(_designOtherWorld);
    if (!city) return;
    GameData& account = GameData::Instance();
    // The choice is written to GameData before either way out, so it is in place when the scene
    // change or the request starts.
    account._otherWorldIdx = account._otherWorldCityIdx = city->_worldIdx;
    account._otherWorldID = static_cast<int>(_designOtherWorld->_id);
    account._otherWorldCityID = _designOtherWorld->_cityID;
    // Only a city with a lord index other than 0 is entered at once; with 0 the create request
    // below goes out instead.
    if (city->_lordIdx != 0) return SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Normal);
    SendRequest<WWWCreateCity>([&](auto& input) {
        input._cityId = _designOtherWorld->_cityID;
        input._worldId = static_cast<int>(_designOtherWorld->_id);
    });
    Popups().Show<PopupLock>().InitPopup(0.2f);
}

void CompOtherWorld::Message(Button& button) {
    if (button.Name() == "GoOtherWorld") GoOtherWorld();
}

// ---- An income marker.

void CompOtherWorldReport::InitOtherWorld() {
    _designOtherWorld = Tables().getOtherWorld(_otherworldID);
    UpdateReport();
}

void CompOtherWorldReport::UpdateReport() {
    // A marker without a design row still gets here and shows its Off state, whereas an entry
    // without one stops early.
    const auto income = _designOtherWorld ? WaitingIncome(_designOtherWorld) : std::nullopt;
    SetText("Label", Format("{0}", income.value_or(0)));
    Show("Label", income.has_value());
    Show("On", income.has_value());
    Show("Off", !income.has_value());
}

void CompOtherWorldReport::Message(Button& button) {
    // The parent's name decides, not the button's own: a button under "Report3" goes on, one under
    // "Close" is ignored.
    if (!button.GetNode().Parent()->Name().starts_with("Report")) return;
    RequestCityReport(CityOf(_designOtherWorld).Get(), &button);
}

// ---- The chooser.

void PopupWorldMap::InitPopup() {
    // Components on inactive nodes are skipped, so they are not listed and later updates pass them
    // by.
    for (CompOtherWorld* world : Find("WorldRoot/World").GetAllInChildren<CompOtherWorld>(Inactive::Skip)) {
        world->InitOtherWorld();
        _compOtherWorldList.Set(world->_otherworldID, *world);
    }
    for (CompOtherWorldReport* marker : Find("UI").GetAllInChildren<CompOtherWorldReport>(Inactive::Skip)) {
        marker->InitOtherWorld();
        _compOtherWorldReportList.Set(marker->_otherworldID, *marker);
    }
    if (auto* entry = MultiWorldEntry()) entry->Init();
}

void PopupWorldMap::UpdateState() {
    for (const auto& [id, world] : _compOtherWorldList) {
        // The whole setup runs again, so a changed honor grade or tutorial state also reaches the
        // lock and the button.
        if (world) world->InitOtherWorld();
    }
    for (const auto& [id, marker] : _compOtherWorldReportList) {
        if (marker) marker->InitOtherWorld();
    }
}

void PopupWorldMap::UpdateNew(int otherWorldID) {
    for (const auto& [id, world] : _compOtherWorldList) {
        // With 3 only the entry filed under 3 is updated; an id that is not listed changes
        // nothing.
        if (world && (otherWorldID == -1 || id == otherWorldID)) world->UpdateNew();
    }
}

void PopupWorldMap::OpenGoMultiWorld() {
    if (auto* entry = MultiWorldEntry()) entry->OpenGoMultiWorld();
}

// Gives null when either the node or its component is absent, and both callers then do nothing.
CompMultiWorld* PopupWorldMap::MultiWorldEntry() const {
    Node* entry = TryFind("WorldRoot/World/Multiworld");
    return entry ? entry->TryGet<CompMultiWorld>() : nullptr;
}

void PopupWorldMap::Message(Button& button) {
    if (button.Name() == "Close") CloseNow();
}
