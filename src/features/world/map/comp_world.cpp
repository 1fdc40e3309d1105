/*
 * Draws one area of the world map: the veil over its land, its name, and markers for its dungeon,
 * a found monster and the exploring hero. Coming into view builds the lasting markers once and
 * shows them; going out of view just deactivates them. UpdateWorldInfo settles whether the area is
 * locked, openable or explorable, and UpdateState redraws the parts from that and from the freshly
 * read records. Between redraws OnUpdate runs the clocks on and falls back on UpdateState when
 * what is shown no longer fits the records.
 */
#include "features/world/map/comp_world.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/map/area_text.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "net/scheduler.h"
#include "state/game_data.h"
#include "state/records/dungeon.h"
#include "state/records/world.h"
#include "ui/design_icons.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"
#include "ui/util_nodes.h"

REGISTER_COMPONENT(CompWorld);

namespace {

// An area's state veils the ground; it does not hide it.
constexpr Color kExplorableVeil = Util::GetColor(255, 255, 255, 0);
constexpr Color kOpenableVeil = Util::GetColor(244, 168, 54, 84);
constexpr Color kLockedVeil = Util::GetColor(61, 61, 61, 140);
// Also serves as the sign that an area is picked: Paint recognises it by comparing colours, so it
// has to differ from the state veils.
constexpr Color kPickedVeil = Util::GetColor(17, 229, 106, 120);
constexpr Color kRefusedVeil = Util::GetColor(255, 0, 0, 110);

constexpr int kTextExploreDone = 51257;

/// The share of an exploration that is still to go.
float RemainingShare(int leftTurns, int maxTurns) {
    const int turnSeconds = Tables().GameConfigInt("SCHEDULE_TURNTIME");
    // Either value ends up in the divisor below, so a missing setting or an unknown length gives
    // an empty bar.
    if (turnSeconds < 1 || maxTurns < 1) return 0;
    const TimeSpan sinceTurn = Util::GetCurrentTime() - Scheduler::Instance()._data._lastChangeTime;
    // Kept within one turn, so that a late turn change or a clock behind the server's cannot move
    // the bar by more than the current turn.
    const int elapsed = ToInt32(std::clamp<double>(sinceTurn.TotalSeconds(), 0, turnSeconds));
    // With turns of 600 seconds, 3 of 4 turns left and 150 seconds gone, this is (1800 - 150) /
    // 2400, or about 0.69. With no turns left the difference would be negative and is held at 0.
    return static_cast<float>(std::max(leftTurns * turnSeconds - elapsed, 0)) /
           static_cast<float>(turnSeconds * maxTurns);
}

void ShowVisitors(const View& icon, int visitors) {
    constexpr int kDefaultLimit = 3000;
    const int configured = Tables().GameConfigInt("visitGoldLimit");
    const int limit = configured < 1 ? kDefaultLimit : configured;
    icon.Show("Visitor");
    icon.SetText("Visitor/Label", visitors < limit ? Format("{0}", visitors) : Tables().String(Texts::kMax));
    // The tint goes from black to full red as visitors near the limit: 1500 of 3000 gives a red of
    // 0.5. From the limit on, the label shows the text for the maximum in place of the number.
    const Color crowded{Clamp01(static_cast<float>(visitors) / static_cast<float>(limit)), 0, 0};
    icon.SetColor("Visitor", crowded);
    icon.SetColor("Visitor/Label", crowded);
    // The tutorial step is tried when no popup or message box is open and the player is not on an
    // expedition.
    if (!Popups().CheckOpenPopup() && !MsgBox::Instance().IsMsgBoxOpen() && !GameData::Instance().IsExpedition()) {
        Tutorial::CheckTutorial(TutorialGroup::ExpeditionReward);
    }
}

}  // namespace

bool CompWorld::InitIntersects() const {
    return Find<Widget>("Land").WorldBounds().Overlaps(WorldScene::_worldTriggerBounds);
}

void CompWorld::TriggerEnter() {
    if (_isShown) return;
    // The markers have to exist before UpdateWorldInfo runs, because the redraw reads _infoRoot
    // and _etcRoot without testing them.
    if (!_initialize) InitArea();
    SetShown(true);
    UpdateWorldInfo();
    UpdateEssenceState();
}

void CompWorld::TriggerExit() {
    if (_isShown) SetShown(false);
}

void CompWorld::SetShown(bool isShown) {
    _isShown = isShown;
    for (const auto& block : {_infoRoot, _dungeonRoot, _etcRoot, _essenceRoot, _eventEssenceRoot}) {
        // A marker may not have been built yet, or may have been removed, such as the dungeon's in
        // an area that has none.
        if (block) block->SetActive(isShown);
    }
}

Node& CompWorld::BuildMarker(std::string_view layout, std::string_view place, std::string name) {
    // A layout without the named place gets the marker directly on the area's own node.
    Node* parent = TryFind(place);
    Node& marker = Instantiate(layout, parent ? parent : &GetNode());
    // The name is more than a label: InitDungeonIcon compares it to tell a fortress marker from a
    // dungeon marker.
    marker.SetName(std::move(name));
    return marker;
}

void CompWorld::InitArea() {
    ReadWorld();
    _infoRoot = BuildMarker("World/Prefab_AreaName", "", "Info");
    _etcRoot = BuildMarker("World/Prefab_AreaEtc", "EtcPosition", "Etc");
    if (_designWorld) View(*_infoRoot).SetText("Normal/Name", Tables().String(_designWorld->_name));
    _initialize = true;
}

void CompWorld::ReadWorld() {
    // Either record can be missing. An area without a World record is one the later checks treat
    // as having no explorer, no camp and no finds.
    _world = Inventory::Instance().GetWorld(_worldID);
    _designWorld = Tables().GetWorld(_worldID);
}

void CompWorld::UpdateWorldInfo() {
    ReadWorld();
    // This test comes first, so in detailed quick search an area whose _extentValue2 is 0 is
    // locked even if it has been explored.
    if (_isFastSearchDetail && (!_designWorld || _designWorld->_extentValue2 < 1)) {
        _isPossibleSearchWorld = kLocked;
    } else if (_world && _world->_state == World::eExploreState::explore) {
        _isPossibleSearchWorld = kExplorable;
    } else {
        _isPossibleSearchWorld = Inventory::Instance().PossibleSearchWorld(_worldID) ? kOpenable : kLocked;
    }
    UpdateState();
}

void CompWorld::UpdateState() {
    if (!IsDrawn()) return;
    ReadWorld();
    Paint();
    const bool isLocked = _isPossibleSearchWorld == kLocked;
    const View info = *_infoRoot;
    info.Show("Normal");
    info.Show("Normal/New", _isPossibleSearchWorld == kOpenable);
    info.Show("Lock", isLocked);
    // The defence mark belongs to an area that can be opened but has no World record yet; once
    // there is a record it goes.
    View(*_etcRoot).Show("MonsterDefense", !isLocked && !_world && _designWorld && _designWorld->IsMonsterDefense());
    ShowDungeon();
    // Must run before ShowExplorer, which looks at whether the shared group was switched on here
    // to decide where the hero is drawn.
    UpdateFindedMonsterState();
    ShowExplorer();
    UpdateCamp();
    UpdateSuppressor();
    UpdateEventEssence();
    Show("FastPoint", Popups().IsOpenPopup(PopupType::FastSearch));
    UpdateSenarioReward();
}

// An area picked in quick search keeps its tint; a refused one takes its state's colour again.
void CompWorld::Paint() {
    Widget& land = Find<Widget>("Land");
    // The colour itself holds the picked state, so a redraw during quick search leaves it alone
    // until SelectFastSearch puts the earlier colour back.
    if (land.GetColor() == kPickedVeil) return;
    land.SetColor(_isPossibleSearchWorld == kExplorable ? kExplorableVeil
                  : _isPossibleSearchWorld == kOpenable ? kOpenableVeil
                                                        : kLockedVeil);
}

bool CompWorld::DrawsHomeArea() const { return IsDrawn() && _world && !GameData::Instance().IsExpedition(); }

// Being true also means that _world is set, which the three queries below rely on when they read
// its fields.
bool CompWorld::DrawsOwnMarkers() const { return DrawsHomeArea() && _isPossibleSearchWorld != kLocked; }

bool CompWorld::HasFoundDungeon() const {
    // An id alone is not enough: a find whose time has run out counts as gone even while its id is
    // still in the record.
    return DrawsOwnMarkers() && _world->_findDungeonId > 0 && _world->_findDungeonRemain().TotalSeconds() > 0;
}

bool CompWorld::HasFoundMonster() const {
    return DrawsOwnMarkers() && _world->_findMonsterId > 0 && _world->_findMonsterRemain().TotalSeconds() > 0;
}

bool CompWorld::HasExplorer() const { return DrawsOwnMarkers() && _world->_charIdx > 0; }

void CompWorld::InitDungeonIcon(const DesignDungeonData& design) {
    const std::string name = design._type == DungeonKind::Fortress ? "Fortress" : "Dungeon";
    // Fortress and dungeon use different layouts, so a change of kind needs a new marker. The node
    // is destroyed at once because the next line builds a replacement only if the handle has
    // become empty.
    if (_dungeonRoot && _dungeonRoot->Name() != name) _dungeonRoot->DestroyNow();
    if (!_dungeonRoot) _dungeonRoot = BuildMarker("World/Prefab_Area" + name, "DungeonPosition", name);
    SetDungeonIcon(design, _dungeonRoot->Find<Sprite>("Dungeon"));
}

void CompWorld::ShowDungeon() {
    const bool isFound = HasFoundDungeon();
    // A found dungeon takes precedence over an owned one. This condition does not ask about
    // expeditions, so an owned dungeon stays on the map during one, while finds and the explorer
    // do not.
    const bool isOwned = !isFound && _world && _isPossibleSearchWorld != kLocked && _world->_dungeonIdx > 0;
    const auto owned = isOwned ? Inventory::Instance().GetDungeon(_world->_dungeonIdx) : nullptr;
    const auto design =
        isFound ? Tables().GetDungeon(_world->_findDungeonId) : (owned ? owned->GetDesignDungeon() : nullptr);
    // The start area shows no dungeon marker, whatever its record says.
    if (!design || _worldID == World::kStartWorldId) {
        Util::SafeDestroy(_dungeonRoot);
        return;
    }
    InitDungeonIcon(*design);
    const View icon = _dungeonRoot->Find("Dungeon");
    // The marker is reused between redraws, and a found dungeon sets none of these marks, so they
    // are cleared first. For the visitors this is also the one place that hides them again.
    for (const char* mark : {"Attacked", "Collapse", "Strike", "Visitor", "NoGood"}) icon.Hide(mark);
    icon.Show("LimitTime", isFound);
    icon.Show("Name", owned && design->_type == DungeonKind::Fortress);
    icon.Show("New", owned && design->_needExtendItemType > 0 && WorldLinks::CanExtend(*owned));
    icon.Show("New2", owned && !design->_canRemodelingDungeonIdList.empty() && WorldLinks::CanRemodel(*owned));
    if (isFound) {
        icon.SetText("LimitTime/Label", HoursAndMinutes(_world->_findDungeonRemain()));
    } else {
        icon.SetText("Name", Tables().String(design->_name));
        // Without a find the design can only have come from the owned dungeon, so owned is set
        // here.
        UpdateDungeonEventState(*owned);
    }
}

// A running event takes the place of the state's warning and of the visitors; used-up reserves are told beside it.
void CompWorld::UpdateDungeonEventState(Dungeon& dungeon) {
    const View icon = _dungeonRoot->Find("Dungeon");
    const auto event = Inventory::Instance().GetDungeonEvent(dungeon._idx);
    // An event outside its time counts as none, which lets the state's warning and the visitors
    // come back.
    const auto kind = event && event->isEventTime(true) ? event->GetEventType() : DungeonEvent::eEventType::none;
    using enum DungeonEvent::eEventType;
    icon.Show("Attacked", kind == attacked);
    icon.Show("Collapse", kind == collapse);
    icon.Show("Strike", kind == strike);
    const bool isMarked = kind == attacked || kind == collapse || kind == strike;
    // A dungeon designed without reserves cannot run out of them, hence the test for more than 0.
    const bool isExhausted = dungeon.GetDesignDungeon()->_reserves > 0 && dungeon.EmptyReserves();
    // During an attack a dungeon in poor state shows just the attack; if its reserves are used up
    // as well, this mark appears next to it.
    icon.Show("NoGood", (!isMarked && !dungeon.IsInBestState()) || isExhausted);
    if (!isMarked && dungeon._expeditionCount > 0) ShowVisitors(icon, dungeon._expeditionCount);
}

// A monster found beside the explorer shows in the group of the two, which the explorer's redraw then fills.
void CompWorld::UpdateFindedMonsterState() {
    const auto design =
        HasFoundMonster() ? TableManager::Get<DesignMonster>().GetMonster(_world->_findMonsterId) : nullptr;
    // Exactly one of the two places is used: the lone mark, or the group shared with the explorer.
    // Both are switched before the early return, so a monster that is gone disappears from either.
    const bool isBeside = design && HasExplorer();
    const View etc = *_etcRoot;
    etc.Show("Monster", design && !isBeside);
    etc.Show(kExplorerBesideMonster, isBeside);
    if (!design) return;
    const View mark = etc.GetNode().Find(isBeside ? Format("{0}/Monster", kExplorerBesideMonster) : "Monster");
    mark.SetSprite("Monster", design->_isBoss == MonsterBossType::None ? "monster_dungeon" : "monster_worldboss");
    mark.SetText("LimitTime/Label", HoursAndMinutes(_world->_findMonsterRemain()));
}

void CompWorld::ShowExplorer() {
    // Reads what UpdateFindedMonsterState has just set, so that hero and monster end up in the
    // same group.
    const bool isBeside = _etcRoot->Find(kExplorerBesideMonster).IsActive();
    View(*_etcRoot).Show(kExplorer, HasExplorer() && !isBeside);
    if (!HasExplorer()) {
        // The figure is removed as soon as the area has no explorer to draw, which also covers an
        // expedition and a locked area.
        if (_searchRigObject) _searchRigObject->GetNode().DestroyNow();
        return;
    }
    const int left = GetLeftTurn();
    const View explorer = _etcRoot->Find(Format("{0}/Searching", isBeside ? kExplorerBesideMonster : kExplorer));
    // At 0 turns left the finished mark replaces both the bar and the turn count.
    explorer.Show("Complete", left < 1);
    explorer.Show("Progress", left > 0);
    explorer.Show("Turn", left > 0);
    explorer.SetText("Turn", Format(Tables().String(Texts::kTurnsLeft), left));
    explorer.SetValue("Progress", RemainingShare(left, GetMaxTurn()));
    ShowExplorerFigure(explorer.GetNode().Find("Figure"), left < 1);
}

void CompWorld::ShowExplorerFigure(Node& anchor, bool isDone) {
    constexpr float kFigureSize = 66;
    const auto hero = Inventory::Instance().GetCharacterData(_world->_charIdx);
    if (!hero) return;
    const auto skin = hero->GetDesignSkin();
    const auto design = Tables().GetDesignCharacter(hero->_designId);
    // A skin brings its own figure and folder; without one the hero's design supplies both.
    const std::string& figure = skin ? skin->_rigData : design->_rigData;
    const bool isElsewhere = _searchRigObject && _searchRigObject->GetNode().Parent() != &anchor;
    // The figure is built anew when the hero or skin changes, and also when the explorer moves
    // between the lone group and the one shared with a monster, since it hangs on the anchor of
    // the old group.
    if (_searchRigObject && (figure != _shownFigure || isElsewhere)) _searchRigObject->GetNode().DestroyNow();
    if (!_searchRigObject) {
        _shownFigure = figure;
        _searchRigObject = ObjectRig::Create(anchor);
        _searchRigObject->Init(skin ? skin->_rigFolder : design->_rigFolder, figure, ObjectRig::Animation::run,
                               nullptr);
        _searchRigObject->SetScaleSquare(kFigureSize);
    }
    // The animation is changed only when it does not fit the progress, so that repeated redraws do
    // not start it over.
    const bool isRunning = _searchRigObject->GetCurrentAnimation() == ObjectRig::Animation::run;
    if (isDone && isRunning) _searchRigObject->SetWin();
    if (!isDone && !isRunning) _searchRigObject->ChangeAnimation(ObjectRig::Animation::run);
}

int CompWorld::GetMaxTurn() const {
    return _world ? Inventory::Instance().GetExploreTurn(_worldID, _world->_charIdx, _world->_exploreType) : 0;
}

int CompWorld::GetLeftTurn() const {
    // An overdue exploration can count below zero; callers get 0 and treat it as finished.
    return _world ? std::max(Inventory::Instance().GetExploreRemainTurn(*_world), 0) : 0;
}

void CompWorld::OnUpdate() {
    if (!IsDrawn()) return;
    UpdateEssence();
    UpdateSearchSpinObj();
    RequestUpdateCampState();
    UpdateEventEssence();
    // DrawsOwnMarkers guards the step, which reads _world and the markers without testing them.
    if (_stepGate.Pass() && DrawsOwnMarkers()) StepSecond();
}

// Once a second the times of the finds and the explorer's bar run on where they are shown. A find that has no time
// shown, or whose time is up while its time is shown, redraws the whole area. A monster found beside the explorer is
// the exception: its group stays, with the time it writes, until the next full redraw.
void CompWorld::StepSecond() {
    StepFoundDungeon();
    UpdateMonsterState();
    if (_world->_charIdx > 0) {
        // The bar exists in both groups, so the visible one has to be found before it is written.
        const bool isBeside = IsEtcShown(kExplorerBesideMonster);
        const View explorer = _etcRoot->Find(Format("{0}/Searching", isBeside ? kExplorerBesideMonster : kExplorer));
        explorer.SetValue("Progress", RemainingShare(GetLeftTurn(), GetMaxTurn()));
    }
}

bool CompWorld::IsEtcShown(std::string_view path) const {
    const Node* node = _etcRoot->TryFind(path);
    // Asks about the whole chain of parents: a time label that is active itself does not count as
    // shown while its group is switched off.
    return node && node->IsActiveInHierarchy();
}

void CompWorld::StepFoundDungeon() {
    Node* time = _dungeonRoot ? _dungeonRoot->TryFind("Dungeon/LimitTime") : nullptr;
    const bool isTimeShown = time && time->IsActiveInHierarchy();
    if (HasFoundDungeon() && isTimeShown) {
        View(*time).SetText("Label", HoursAndMinutes(_world->_findDungeonRemain()));
    } else if (HasFoundDungeon() || isTimeShown) {
        UpdateState();
    }
}

void CompWorld::UpdateMonsterState() {
    const std::string besideTime = Format("{0}/Monster/LimitTime", kExplorerBesideMonster);
    if (_world->_findMonsterId > 0) {
        const View etc = *_etcRoot;
        const std::string left = HoursAndMinutes(_world->_findMonsterRemain());
        if (IsEtcShown("Monster/LimitTime")) {
            etc.SetText("Monster/LimitTime/Label", left);
        } else if (IsEtcShown(besideTime)) {
            etc.SetText(besideTime + "/Label", left);
            // The group shared with the monster gets its turn text here, because StepSecond itself
            // updates only the bar.
            const int turns = GetLeftTurn();
            const std::string turnsText =
                turns < 1 ? Tables().String(kTextExploreDone) : Format(Tables().String(Texts::kTurnsLeft), turns);
            etc.SetText(Format("{0}/Searching/Turn", kExplorerBesideMonster), turnsText);
        } else {
            UpdateState();
        }
    }
    // A lone monster's mark is drawn afresh each second, and so goes as soon as its time is up.
    if (IsEtcShown("Monster/LimitTime")) UpdateState();
}

// The exploring hero steps aside for any popup but quick search, which shows the heroes at work.
void CompWorld::UpdateSearchSpinObj() {
    if (!_searchRigObject) return;
    Node& figure = _searchRigObject->GetNode();
    const bool isPopupOpen = Popups().CheckOpenPopup();
    // The figure is deactivated and not destroyed, so it can return once no popup is open. Opening
    // quick search does not bring back one that is already hidden.
    if (isPopupOpen && figure.IsActive() && !Popups().IsOpenPopup(PopupType::FastSearch)) figure.SetActive(false);
    if (!isPopupOpen && !figure.IsActive()) figure.SetActive(true);
}

// Tells why an area cannot be chosen for quick search; None means that it can. The first reason
// that applies wins, so the town comes before the lock, and an explorer before a camp, camp base
// or suppressor.
SelectWorldType CompWorld::GetSelectWorldType(int exploreType) const {
    using enum SelectWorldType;
    if (_worldID == World::kStartWorldId) return SelectWorldType::Town;
    if (_isPossibleSearchWorld == kLocked) return ImPossibleSearchWorld;
    // Applies to detailed exploration alone. If _needIntimacyPoint4 is 100, an intimacy of 80 is
    // refused and 100 is accepted; other kinds of exploration accept both.
    const SelectWorldType unfamiliar = exploreType == World::eExploreType::detailed ? SearchCharacterDetail : None;
    if (!_world) return _designWorld->IsMonsterDefense() ? MonsterDefence : unfamiliar;
    if (_world->_charIdx > 0) return SearchCharacter;
    if (_world->_campIdx > 0) return Camp;
    if (_world->_campBaseIdx > 0) return CampBase;
    if (_world->_suppressorIdx > 0) return Suppressor;
    return _world->_intimacy < _designWorld->_needIntimacyPoint4 ? unfamiliar : None;
}

// Let go, the area takes back the colour it had when the hero came over it, and the next redraw brings it up to date.
void CompWorld::SelectFastSearch(bool select, SelectWorldType selectWorldType) {
    Widget& land = Find<Widget>("Land");
    if (!select) return land.SetColor(_beforeColor);
    // Selecting and letting go have to alternate. A second selection in a row would store the tint
    // as the earlier colour, and letting go would then leave the area tinted.
    _beforeColor = land.GetColor();
    land.SetColor(selectWorldType == SelectWorldType::None ? kPickedVeil : kRefusedVeil);
}

void CompWorld::OpenEffect() {
    Instantiate("World/Prefab_OpenWorld", &GetNode())
        .Add<AnimationSequence>()
        .PlaySequence("FxDestroy", [this](Node& fx) {
            fx.Destroy();
            // This area is brought up to date first, which also rereads _designWorld. The areas it
            // opens follow, since whether they can be explored may depend on this one.
            UpdateWorldInfo();
            for (const int next : _designWorld->_openAreaList) WorldScene::IfMap(&WorldManager::UpdateWorldState, next);
        });
}

void CompWorld::OpenRegionEffect() {
    // Placed under the Etc marker if there is one, so that the effect is hidden together with it
    // when the area leaves the view.
    Node& effect = Instantiate("World/Prefab_FX_WorldMonsterAttacked", _etcRoot ? _etcRoot.Get() : &GetNode());
    effect.Add<AnimationSequence>().PlaySequence("Ani_FX_WorldMonsterAttacked");
}
