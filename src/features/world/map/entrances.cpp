/*
 * Runs the map's entrances to the town, the dimension, the library and the other worlds. The town
 * switches its parts on and off as it enters and leaves the view, and refreshes its marks while on
 * screen. The other three share one gate: ShowState derives locked, unlockable or open from the
 * visit, the honor grade and the pending tutorials, and PlayUnlock runs the opening effect before
 * its callback redraws the entrance. An unfinished opening tutorial is what keeps an entrance
 * unlockable, so redrawing and tutorial progress depend on each other.
 */
#include "features/world/map/entrances.h"

#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/feature/modes/design_library.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/records/other_world.h"
#include "state/records/shop.h"
#include "state/records/town.h"
#include "ui/design_icons.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(CompTown);
REGISTER_COMPONENT(CompDimension);
REGISTER_COMPONENT(CompLibrary);
REGISTER_COMPONENT(CompGoOtherWorld);

namespace {

bool IsAhead(TutorialGroup group) { return !Tutorial::IsTutorialComplete(group); }

// Gathers all other worlds whose city is not in the inventory into one request, and sends none
// when nothing is missing.
void CreateMissingCities() {
    List<int> missing;
    for (const auto& world : Tables().getOtherWorldList()) {
        if (!Inventory::Instance().GetCityInfo(world->_cityID)) missing.Add(static_cast<int>(world->_id));
    }
    if (!missing.empty()) WorldLinks::RequestCreateWorlds(missing);
}

}  // namespace

void CompTown::InitTown(Node& ray) {
    // The ray is only switched off at the end of its clip, and the town is drawn at once without
    // waiting for it.
    ray.Add<AnimationSequence>().PlaySequence("Ani_WorldRay", [](Node& node) { node.SetActive(false); });
    UpdateState();
}

void CompTown::UpdateState() {
    const auto town = Inventory::Instance().GetTownState(true);
    // A town id missing from the table leaves picture and name as they were. The player's own name
    // for the town comes before the design's.
    if (const auto design = Tables().GetTown(town->_townId)) {
        SetIcon(*design, Find<Sprite>(""));
        SetText("Info/Label", town->_townName.empty() ? Tables().String(design->_name) : town->_townName);
    }
    UpdateTownNew();
    UpdateIncome();
}

void CompTown::OnUpdate() {
    if (IsOnScreen() && _markGate.Pass()) UpdateTownNew();
}

bool CompTown::InitIntersects() const {
    return GetNode().Get<Widget>().WorldBounds().Overlaps(WorldScene::_worldTriggerBounds);
}

// The town's sprite tells, by being switched on or off, whether the town is on screen.
bool CompTown::IsOnScreen() const { return GetNode().Get<Sprite>().IsEnabled(); }

void CompTown::TriggerEnter() {
    // Entering twice changes nothing, because the sprite itself records that the town is already
    // on screen. TriggerExit is guarded in the same way.
    if (IsOnScreen()) return;
    GetNode().Get<Sprite>().SetEnabled(true);
    Show("Info");
    // TriggerExit hid the two marks, so they are worked out again here and do not wait for the
    // gate in OnUpdate.
    UpdateTownNew();
    Show("Income");
}

void CompTown::TriggerExit() {
    if (!IsOnScreen()) return;
    GetNode().Get<Sprite>().SetEnabled(false);
    for (const char* part : {"Info", "PubNew", "UpgradeNew", "Income"}) Hide(part);
}

// Both marks call for something to do in the player's own town, so they are hidden on a visit.
void CompTown::UpdateTownNew() {
    const bool isOwn = !GameData::Instance().IsExpedition();
    Show("PubNew", isOwn && Inventory::Instance().isPubUpdate());
    Show("UpgradeNew", isOwn && WorldLinks::CanExtendTown());
}

void CompTown::UpdateIncome() {
    const auto figures = WorldLinks::CalculateTown();
    Show("NoVisitor", Inventory::Instance().CheckFacilitySpecialVisitor());
    Show("Income", figures.has_value());
    // Without figures the income block has just been hidden, and there is nothing to fill in.
    if (!figures) return;
    const PremiumServiceData& premium = *GameData::Instance()._premiumService;
    // The premium bonus counts only while the service is open: an income of 500 with a bonus of 50
    // shows 550, and otherwise 500.
    FillText("Income/Income/label", figures->income + (premium.IsOpen() ? premium._turnGoldAdd : 0));
    SetText("Income/Visitor/Label", Format(Tables().String(Texts::kGuests), figures->visitors));
}

// Locked wins over unlockable, and unlockable over open. The children are found by name: for
// "Library" the key is "OpenLibrary" and the open entrance "Library", and at most one of the two
// shows.
GatedEntrance::State GatedEntrance::ShowState(const std::string& button, std::string_view gradeKey, bool awaitsUnlock) {
    const bool isVisit = GameData::Instance().IsExpedition();
    const bool isLocked = isVisit || !HonorGate::IsOpen(gradeKey);
    const State state = isLocked ? State::Locked : awaitsUnlock ? State::Unlockable : State::Open;
    // A visit hides the whole entrance and also answers Locked, so callers skip their work for an
    // open one.
    SetActive(!isVisit);
    Show("Lock", isLocked);
    // The library hides this label while it is unlockable, so it has to be switched on again when
    // the lock returns.
    if (isLocked) Show("Lock/Label");
    SetText("Lock/Label", HonorGate::LockText(gradeKey));
    Show("Open" + button, state == State::Unlockable);
    Show(button, state == State::Open);
    return state;
}

void GatedEntrance::PlayUnlock(std::function<void()> then) {
    // The effect is found again by the name it is given below, so a second unlock reuses it
    // instead of adding another.
    Node* effect = TryFind("OpenEffect");
    if (!effect) {
        effect = &Instantiate("World/Prefab_FX_LockOpen", &GetNode());
        effect->SetName("OpenEffect");
    }
    // A second unlock while the first plays starts the clip again, and its end takes the place of the first one's.
    if (auto* running = effect->TryGet<AnimationSequence>()) running->Remove();
    effect->Add<AnimationSequence>().PlaySequence("Ani_FX_RankingOpen", [then = std::move(then)](Node& node) {
        node.Destroy();
        then();
    });
}

void CompDimension::UpdateState() {
    Show("Dimension/Season/EventMark", TableManager::Get<DesignFragmentEvent>().IsEvent() ||
                                           TableManager::Get<DesignEventCube>().IsEvent() ||
                                           TableManager::Get<DesignDimensionEvent>().IsEvent());
    // The cube has a grade of its own, so an entrance already opened for the tower can become
    // unlockable once more when the cube's gate opens.
    const bool isCubeDue = HonorGate::IsOpen("MENUOPEN_CUBE") && IsAhead(TutorialGroup::DimensionCube_Open);
    ShowState("Dimension", "MENUOPEN_DIMENSION", IsAhead(TutorialGroup::DimensionTower_Open) || isCubeDue);
    const std::string icon = Tables().GameConfig("DIMENSION_ICON");
    // Leaves only the child named in the configuration visible, or "Season" when none is named. A
    // name that fits no child hides them all.
    for (Node* child : Find("Dimension").Children())
        child->SetActive(child->Name() == (icon.empty() ? "Season" : icon));
}

void CompDimension::OpenDimension(TutorialGroup group) {
    using enum TutorialGroup;
    if (group != DimensionTower_Open && group != DimensionCube_Open) return;
    PlayUnlock([this, group] {
        // Runs only when the clip has ended, so the popup does not cover the effect.
        UpdateState();
        Popups().Show(PopupType::DimensionEntrance);
        // The group passed in is not sent here, only its counterpart: the tower's after the cube,
        // and the cube's after the tower if its gate is open. One effect can thus serve both
        // unlocks.
        if (group == DimensionCube_Open) return Tutorial::SendTutorial(DimensionTower_Open);
        if (HonorGate::IsOpen("MENUOPEN_CUBE")) Tutorial::SendTutorial(DimensionCube_Open);
    });
}

void CompDimension::Message(Button& button) {
    using enum TutorialGroup;
    if (button.Name() == "Dimension") return Popups().Show(PopupType::DimensionEntrance);
    // The tower comes first and the cube only after it. The effect is not started here but in
    // OpenDimension.
    Tutorial::SendTutorial(IsAhead(DimensionTower_Open) ? DimensionTower_Open : DimensionCube_Open);
}

void CompLibrary::UpdateState() {
    const State state = ShowState("Library", "OPENMENU_LIBRARY", IsAhead(TutorialGroup::Library_Open));
    // Until its unlock plays, the library keeps its padlock under the key, without the grade it asks for.
    if (state == State::Unlockable) {
        Show("Lock");
        Hide("Lock/Label");
    }
    // The marks on the book are worked out only for an open library.
    if (state != State::Open) return;
    Show("Library/LibraryIcon/Image_Book/New", CheckNewLibrary());
    Show("Library/LibraryIcon/Image_Book/Update", CheckUpdateLibrary());
}

// A book without a status has not been opened yet. It counts as new if it needs no other book (0)
// or the one it needs is cleared. If book 3 needs book 2, it is new once 2 is cleared, but not
// while 2 is merely open; a negative number is never new.
bool CompLibrary::CheckNewLibrary() {
    return Tables().GetLibraryList().Any([](const auto& book) {
        if (book->_openLibraryId < 0 || WorldLinks::IsLibraryCleared(book->_libraryId).has_value()) return false;
        return book->_openLibraryId == 0 || WorldLinks::IsLibraryCleared(book->_openLibraryId).value_or(false);
    });
}

// A book counts as updated until ten days after its start date.
bool CompLibrary::CheckUpdateLibrary() {
    constexpr int kFreshDays = 10;
    return Tables().GetLibraryList().Any(
        [](const auto& book) { return book->_startDate.AddDays(kFreshDays) > Util::GetCurrentTime(); });
}

void CompLibrary::OpenLibrary() {
    if (GameData::Instance().IsExpedition()) return;
    Tutorial::SendTutorial(TutorialGroup::Library_Open);
    Shared<DesignLibraryData> first;
    // Finds the book that comes first: with orders 3, 1, 2 the second replaces the first and the
    // third changes nothing.
    for (const auto& book : Tables().GetLibraryList()) {
        if (!first || book->_order == 1 || book->_order < first->_order) first = book;
    }
    // The first book is requested only if it has no status yet. Otherwise, or with an empty table,
    // the popup opens directly.
    if (first && !WorldLinks::IsLibraryCleared(first->_libraryId).has_value()) {
        return WorldLinks::RequestOpenLibrary(first->_libraryId);
    }
    Popups().Show(PopupType::LibraryEntrance);
}

void CompLibrary::Message(Button& button) {
    if (button.Name() == "Library") {
        // Without any status the library was never opened, so the tap has to go through
        // OpenLibrary.
        return WorldLinks::HasLibraryStatuses() ? Popups().Show(PopupType::LibraryEntrance) : OpenLibrary();
    }
    PlayUnlock([this] {
        // Passes false so that the open state shows straight away. UpdateState would bring the key
        // back as long as the tutorial is unfinished, and that is only looked at in the next step.
        ShowState("Library", "OPENMENU_LIBRARY", false);
        Tutorial::CheckTutorial(TutorialGroup::Library_Open);
    });
}

void CompGoOtherWorld::UpdateState() {
    // As with the dimension, a second gate can make an entrance that is already open unlockable
    // again.
    const bool isMultiDue = HonorGate::IsOpen("MENUOPEN_MULTIWORLD") && IsAhead(TutorialGroup::MultiWorld_Open);
    const bool awaitsUnlock = isMultiDue || IsAhead(TutorialGroup::GoOtherWorld_Open);
    // Missing cities are created only once the entrance is open, not while it is locked or awaits
    // its unlock.
    if (ShowState("GoOtherWorld", "OPENMENU_WORLDMAP", awaitsUnlock) == State::Open) CreateMissingCities();
    UpdateOtherWorldNew();
    UpdateEventMark();
}

void CompGoOtherWorld::UpdateOtherWorldNew() {
    Show("GoOtherWorld/New",
         Inventory::Instance().GetCityInfoList().Any([](const auto& city) { return city->_isNew; }));
}

void CompGoOtherWorld::UpdateEventMark() { Show("EventMark", WorldLinks::IsMultiWorldEvent()); }

void CompGoOtherWorld::Unlock(TutorialGroup tutorial) {
    // The redraw and the tutorial wait for the end of the clip.
    PlayUnlock([this, tutorial] {
        UpdateState();
        Tutorial::CheckTutorial(tutorial);
    });
}

void CompGoOtherWorld::Message(Button& button) {
    using enum TutorialGroup;
    if (button.Name() == "GoOtherWorld") return WorldLinks::OpenWorldMap();
    // The entrance's own tutorial goes first; the one for multiple worlds follows once it is
    // complete.
    Tutorial::SendTutorial(IsAhead(GoOtherWorld_Open) ? GoOtherWorld_Open : MultiWorld_Open);
}
