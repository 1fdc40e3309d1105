/*
 * Draws the exploration map and a panel that is rebuilt for the chosen area. InitPopup and
 * PressArea both choose through Select and then call SelectArea, which hides the former area's
 * buttons before the forms switch on the ones that fit. What is offered depends on the inventory's
 * record of the area, which may be null, and on an explorer, camp or suppressor there.
 * ShowNormalForm stores the count of unmet conditions that ShowOffer and the Search button read
 * later, so the form has to be drawn before the offer.
 */
#include "features/world/explore/popup_search.h"

#include "design/feature/town/design_town.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp.h"
#include "design/feature/world/design_world_group.h"
#include "design/table_manager.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/camp/popup_camp_shop.h"
#include "features/world/explore/comp_search_world.h"
#include "features/world/explore/exploration.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/explore/explore_views.h"
#include "features/world/explore/popup_search_drop_info.h"
#include "features/world/explore/popup_search_info.h"
#include "features/world/honor_gate.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "state/records/town.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "ui/cards/cards.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupSearch);

namespace {

constexpr int kTextOnlyOnWorldMap = 51274;

}  // namespace

void PopupSearch::InitPopup(int selectWorldID) {
    // The popup can be set up again while an area is chosen. Without this reset, an id that
    // matches no area, such as kNoArea, would leave the former choice standing.
    _selectWorld = nullptr;
    SetupWorld();
    for (CompSearchWorld* area : GetNode().GetAllInChildren<CompSearchWorld>()) {
        area->InitArea();
        if (area->_worldID == selectWorldID) Select(*area);
    }
    // Runs with nothing chosen as well, since the panel then has to show its empty state.
    SelectArea();
    Exploration::ShowSearchCount(LabelAt("SearchCountLabel"));
    WWWMissionProgress::SendProgress(MissionProgress::Condition::Search_Popup_Show, 1);
}

void PopupSearch::SetupWorld() {
    const Shared<TownState> town = Inventory::Instance().GetTownState(true);
    const Shared<DesignTownData> design = town->GetDesignTown();
    SetIcon(*design, Find<Sprite>("SearchWorld/Scroll/Town"));
    // A town the player has not named falls back to the name in its design row.
    SetText("SearchWorld/Scroll/Town/Info", town->_townName.empty() ? Tables().String(design->_name) : town->_townName);
}

// The first press on an area chooses it. A second press opens the progress of its exploration, but
// only while the SearchInfo button is up; in any other state it merely chooses the area again.
void PopupSearch::PressArea(CompSearchWorld& area) {
    if (_selectWorld.Get() == &area && Find("SearchInfo").IsActive())
        return WorldScene::Current() ? OpenProgress() : ToastTop(kTextOnlyOnWorldMap);
    Select(area);
    SelectArea();
}

void PopupSearch::Select(CompSearchWorld& area) {
    // The old mark goes before the new one is set. In the other order, choosing the same area
    // twice would leave it unmarked.
    if (_selectWorld) _selectWorld->Select(false);
    _selectWorld = &area;
    area.Select(true);
    Find<ScrollView>("SearchWorld/Scroll").CentreOn(area.GetNode(), false);
}

void PopupSearch::SelectArea() {
    constexpr int kTextMinimumTurns = 51070;
    // The code below mostly switches nodes on, so whatever the former area showed must go first. A
    // SearchInfo left over from an area being explored would also mislead PressArea, which reads
    // its visibility.
    for (const auto name : {"Search", "DropInfoBtn", "SearchInfo", "CantSearch", "SelectCharacter", "SearchComplete",
                            "ImPossibleSearchBtn", "AreaInfo/Normal/CampPosition"})
        Hide(name);
    ShowOnly("AreaInfo", _selectWorld ? "WorldGroup" : "NoSellect");
    // Stands before the early return so that the camp buttons are also hidden when no area is
    // chosen.
    CheckCampLevel();
    if (!_selectWorld) return;

    const auto design = _selectWorld->GetDesignWorld();
    const auto area = Inventory::Instance().GetWorld(design->_index);
    FillText("AreaInfo/WorldGroup", Tables().String(Tables().GetWorldGroup(design->_group)->_name));
    // The defence form is for areas without a record. Once the inventory has one, the same area
    // gets the normal form.
    if (!area && design->IsMonsterDefense()) return ShowDefenceForm(*design);

    Show("AreaInfo/MinimumTurn");
    SetText("AreaInfo/MinimumTurn",
            Format(Tables().String(kTextMinimumTurns), Inventory::GetMinimumExploreTurn(design->_exploreMinTurn),
                   Inventory::GetMinimumExploreTurn(design->_exploreMinTurn2)));
    ShowNormalForm(*design, area);
    // Has to follow the normal form: it reads _checkCondition, and for a camp or suppressor it
    // blanks the description and hides the searching mark in that form.
    ShowOffer(design->_index, area);
}

// A reachable area shows exactly one of Camp and CampLock, depending on the honour gate; an
// unreachable one shows neither. On an expedition both are left untouched.
void PopupSearch::CheckCampLevel() {
    constexpr int kTextBuildCamp = 65501;
    if (GameData::Instance().IsExpedition()) return;
    const bool isReachable = _selectWorld && Inventory::Instance().PossibleSearchWorld(_selectWorld->_worldID);
    const bool isUnlocked = HonorGate::IsOpen("MENUOPEN_CAMP");
    Show("CampLock", isReachable && !isUnlocked);
    Show("Camp", isReachable && isUnlocked);
    SetText("CampLock", HonorGate::LockTextOfParts("MENUOPEN_CAMP", Texts::kOpensAtHonour));
    SetText("Camp", Tables().String(kTextBuildCamp));
}

void PopupSearch::ShowDefenceForm(const DesignWorldData& design) {
    constexpr int kSlots = 5;
    const View form = Show("AreaInfo/Monster");
    form.SetText("Name", Tables().String(design._name));
    // Slots without a defender are hidden, so three defenders fill Monster1 to Monster3 and switch
    // off the other two. A defender past the fifth would get no card.
    for (int i = 0; i < kSlots; ++i) {
        const bool isFilled = design._defenseMonsterList.HasIndex(i);
        Node& slot = form.Show(Format("Grid/Monster{0}", i + 1), isFilled);
        if (isFilled) ShowMonsterCard(slot, design._defenseMonsterList[i], CardType::Monster_DefenseRegion);
    }
    const bool isReachable = Inventory::Instance().PossibleSearchWorld(design._index);
    Show("SelectCharacter", isReachable);
    // Either button leads to the drop list in Message; only the look tells the player whether the
    // area can be reached.
    Show(isReachable ? "DropInfoBtn" : "ImPossibleSearchBtn");
}

void PopupSearch::ShowNormalForm(const DesignWorldData& design, const Shared<World>& area) {
    constexpr int kTextNeedsMobility = 51014;
    const View form = Show("AreaInfo/Normal");
    Exploration::ShowAreaHeading(form, design);
    Exploration::ShowIntimacy(form, design._index);
    Exploration::ShowProgress(form, area);
    ShowStability(design, area);

    const Exploration::OpeningConditions conditions(design);
    // Having no record and having one in the open state both count as unopened, and both show the
    // conditions instead of the description.
    const bool isUnopened = !area || area->_state == World::eExploreState::open;
    const bool namesMobility = !area && design._needMobilityStat >= 1;
    // Zero for an area already opened, so that conditions which no longer matter can't turn Search
    // into CantSearch.
    _checkCondition = isUnopened ? conditions.unmet : 0;
    form.Show("Desc", !isUnopened);
    Exploration::ShowConditions(
        form.Show("Condition", isUnopened), conditions,
        namesMobility ? Format(Tables().String(kTextNeedsMobility), design._needMobilityStat) : "");
}

// An area without a record is drawn as level 0 with 0 points. The level is the index into the list
// of needed points, and a need of 0 means there is nothing further to fill.
void PopupSearch::ShowStability(const DesignWorldData& design, const Shared<World>& area) {
    constexpr int kTextStabilityLevel = 106530;
    constexpr int kTextRegionStable = 51062;
    const View view = Show("AreaInfo/Normal/Stability", HonorGate::IsOpen("MENUOPEN_SUPPRESSOR"));
    const int level = area ? area->_stabilityLevel : 0;
    const int points = area ? area->_stabilityPoint : 0;
    const int needed = design._needSuppressorValueList.Get(level);
    view.SetText("Desc", Format(Tables().String(kTextStabilityLevel), level));
    // With 30 points of 120 the label reads "30 / 120" and the gauge stands at 0.25. The test also
    // keeps a need of 0 out of the division.
    if (needed != 0) {
        view.SetText("Label", Format("{0} / {1}", points, needed));
        view.SetValue("Guage", static_cast<float>(points) / static_cast<float>(needed));
    } else {
        const bool isRegionStable = area && Inventory::Instance().IsMaxGroupStability(design._group);
        view.SetText("Label", isRegionStable ? Tables().String(kTextRegionStable) : "Max");
        view.SetValue("Guage", 1);
    }
}

// The order of the branches is the order of precedence: a hero at work hides a camp, a camp hides
// a suppressor, and only an area with none of these is judged by reach and conditions.
void PopupSearch::ShowOffer(int worldId, const Shared<World>& area) {
    constexpr int kTextCannotExplore = 50508;
    const auto camp = Inventory::Instance().GetWorldCamp(worldId);
    if (area && area->_charIdx > 0) {
        // With no turns left the result can be collected; with one or more, only the progress can
        // be opened.
        Show(Exploration::TurnsLeft(*area) < 1 ? "SearchComplete" : "SearchInfo");
    } else if (camp) {
        UpdateCampInfo(camp);
        // A camp in an area without a record ends here, with Search on offer but no drop list
        // button.
        if (!area) return;
    } else if (area && area->_suppressorIdx > 0) {
        UpdateSuppressor(area->_suppressorIdx);
    } else if (!area && !Inventory::Instance().PossibleSearchWorld(worldId)) {
        Show("ImPossibleSearchBtn");
        return;
    } else {
        Show(_checkCondition != 0 ? "CantSearch" : "Search");
        SetText("CantSearch", Tables().String(kTextCannotExplore));
    }
    Show("DropInfoBtn");
}

void PopupSearch::UpdateCampInfo(const Shared<WorldCamp>& camp) {
    if (!camp) return;
    const Shared<DesignWorldCampData> design = camp->getDesignData();
    const View view = ShowOccupant();
    SetIcon(*design, view.GetNode().Find<Sprite>("Icon"));
    view.SetText("Name", Tables().String(design->_name));
    view.FillText("Lv", camp->_level);
}

void PopupSearch::UpdateSuppressor(std::int64_t suppressorIdx) {
    if (!Inventory::Instance().GetSuppressor(suppressorIdx)) return;
    const View view = ShowOccupant();
    view.SetSprite("Icon", "Explore/Atlas", "Suppressor");
    view.SetText("Name", Tables().String(Texts::kSuppressor));
    // Every area's camp or suppressor shows in this one panel, and a suppressor has no level of its own: left as it
    // was, choosing a suppressor's area after a camp's would show the camp's level on the suppressor.
    view.SetText("Lv", "");
}

// Shared by camps and suppressors. Search is shown whatever the conditions say, because the unmet
// count is still handed to ChooseHero when the button is pressed.
View PopupSearch::ShowOccupant() {
    SetText("AreaInfo/Normal/Desc", "");
    Hide("AreaInfo/Normal/Searching");
    Show("Search");
    return Show("AreaInfo/Normal/CampPosition");
}

void PopupSearch::Message(Button& button) {
    const std::string& name = button.Name();
    // Areas are told by their component, not by name, and come ahead of the world map check, so
    // they can be browsed and the popup closed from elsewhere. The other buttons need both the
    // world map and a chosen area.
    if (auto* area = button.TryFind<CompSearchWorld>("")) return PressArea(*area);
    if (name == "Close") return Close();
    if (!WorldScene::Current()) return ToastTop(kTextOnlyOnWorldMap);
    if (!_selectWorld) return ToastCenter("Please Select World!!!");

    const int worldId = _selectWorld->_worldID;
    if (name == "Search") Exploration::ChooseHero(worldId, _checkCondition);
    if (name == "DropInfoBtn" || name == "ImPossibleSearchBtn") Popups().Show<PopupSearchDropInfo>().InitPopup(worldId);
    if (name == "SearchInfo") OpenProgress();
    if (name == "SelectCharacter") FightDefenders();
    // The name is tested first, so the storage check runs for this button alone and not on every
    // press.
    if (name == "SearchComplete" && !Exploration::RefuseIfStorageFull())
        WWWResultExploreWorld::Send(*Inventory::Instance().GetWorld(worldId), &button);
    if (name == "Camp") Popups().Show<PopupCampShop>().InitPopup(worldId);
}

// Reached through SelectCharacter, which only the defence form shows, and only for a reachable
// area.
void PopupSearch::FightDefenders() {
    const auto design = _selectWorld->GetDesignWorld();
    WorldLinks::OpenRegionBattle(design->_index, design->_defenseMonsterList, design->_buffSkillList);
}

// Needs a chosen area; both callers have made sure of one.
void PopupSearch::OpenProgress() { Popups().Show<PopupSearchInfo>().InitPopup(_selectWorld->_worldID); }
