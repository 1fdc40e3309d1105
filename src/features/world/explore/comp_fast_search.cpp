/*
 * Runs the drag of a hero over the world map, from BeginDrag through the per-frame OnUpdate to the
 * release. While a finger is down the figure follows it, and SelectWorld reacts when the area
 * below changes. It stores why that area is refused, and DescribeArea stores how many opening
 * conditions are unmet; CanStart relies on both at the release. GoSearch then sends the hero,
 * shows a refusal or asks about a party hero, and EndDrag clears the state, at once or after the
 * answer.
 */
#include "features/world/explore/comp_fast_search.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/world/explore/exploration.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/explore/explore_views.h"
#include "features/world/explore/popup_fast_search.h"
#include "features/world/map/comp_world.h"
#include "features/world/map/select_world_type.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/arena.h"
#include "state/records/world.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"
#include "ui/util_nodes.h"

REGISTER_COMPONENT(CompFastSearch);

namespace {

// Called for types other than None, which stands for an area that is not refused. Types without a
// case of their own get the out-of-reach text.
int RefusalText(SelectWorldType type) {
    constexpr int kTextHome = 53580;
    constexpr int kTextGuarded = 53581;
    constexpr int kTextOutOfReach = 53582;
    using enum SelectWorldType;
    switch (type) {
    case MonsterDefence: return kTextGuarded;
    case SearchCharacter: return Exploration::kTextBeingExplored;
    case Town: return kTextHome;
    case Camp:
    case CampBase: return Exploration::kTextHasCamp;
    case Suppressor: return Exploration::kTextHasSuppressor;
    case SearchCharacterDetail: return Exploration::kTextNeedsTopIntimacy;
    default: return kTextOutOfReach;
    }
}

// Looks in two places: the battle party saved in the options and the five places of the arena
// party. A hero in either one counts.
bool IsInBattleParty(std::int64_t heroIdx) {
    const PvpParty& arena = *GameData::Instance()._pvpParty;
    List<std::int64_t> party = Option::SplitParty(Option::GetOption(Option::OptionType::BattleCharList, ""));
    party.insert(party.end(), {arena._characterIdx1, arena._characterIdx2, arena._characterIdx3, arena._characterIdx4,
                               arena._characterIdx5});
    return party.Contains(heroIdx);
}

}  // namespace

void CompFastSearch::BeginDrag(Shared<Character> hero, std::uint8_t exploreType) {
    constexpr float kFigureSize = 192;
    _character = std::move(hero);
    _exploreType = exploreType;

    const Shared<DesignCharacterData> design = _character->getDesignData();
    const Shared<DesignCharacterSkinData> skin = _character->GetDesignSkin();
    ObjectRig& figure = ObjectRig::Create(GetNode());
    // A skin brings its own rig folder and data; the hero's design supplies them only when there
    // is no skin.
    figure.Init(skin ? skin->_rigFolder : design->_rigFolder, skin ? skin->_rigData : design->_rigData,
                ObjectRig::Animation::idle, {});
    figure.SetScaleSquare(kFigureSize);
    _characterCardObj = &figure.GetNode();
    _characterCardObj->SetName("FastSearchCharacterCard");
    // The hero, the explore type and the figure must all be set by now, because this call moves
    // the figure and may describe the area below for that hero.
    UpdatePosition(Pointer::Instance().LastPoint());
    Popups().IfOpen(&PopupFastSearch::ShowList, false);
}

// Puts everything back for the next drag, whether or not a start was sent. Deselecting first takes
// the paint off the area and hides the tool tip.
void CompFastSearch::EndDrag() {
    SelectWorld(nullptr);
    Util::SafeDestroy(_characterCardObj);
    _character = nullptr;
    _isBattleCharacterCheck = false;
    Popups().IfOpen(&PopupFastSearch::ShowList, true);
}

void CompFastSearch::OnDestroy() {
    // A panel closed during a drag leaves no area painted on the map.
    if (_selectWorld) _selectWorld->SelectFastSearch(false, SelectWorldType::None);
}

void CompFastSearch::OnUpdate() {
    // Without a figure there is no drag to follow, and during the party question the touches are
    // ignored.
    if (_isBattleCharacterCheck || !_characterCardObj) return;
    const List<Touch>& touches = InputState::Instance().Touches();
    // No touches means that the finger was lifted. There is no position to read by then, so
    // GoSearch uses the area selected at the last update.
    touches.empty() ? GoSearch() : UpdatePosition(touches.front().position);
}

void CompFastSearch::UpdatePosition(Vec2 point) {
    CompWorld* area = WorldScene::Map() ? WorldScene::Map()->AreaAt(point) : nullptr;
    // The description is worked out only when the area changes, not for each movement within it.
    if (area != _selectWorld.Get()) SelectWorld(area);
    _characterCardObj->SetPosition({point.x, point.y, 0});
    const Vec2 tip = ToolTipPosition(point);
    Find("ToolTip").SetPosition({tip.x, tip.y, 0});
}

Vec2 CompFastSearch::ToolTipPosition(Vec2 point) {
    // A point at (100, -50) puts the tip at (-120, 20). A coordinate of exactly 0 counts as
    // positive, so the tip goes left or down.
    return {point.x + (point.x < 0 ? 220.0f : -220.0f), point.y + (point.y < 0 ? 70.0f : -70.0f)};
}

void CompFastSearch::SelectWorld(CompWorld* area) {
    // The old area loses its paint before the handle moves on, as nothing else remembers which
    // area was painted.
    if (_selectWorld) _selectWorld->SelectFastSearch(false, SelectWorldType::None);
    _selectWorld = area;
    _curSelectWorldType = area ? area->GetSelectWorldType(_exploreType) : SelectWorldType::None;
    // The tool tip is only for areas that can be explored; a refused area is still painted, with
    // its reason, and the text comes at the release.
    const bool isOffered = area && _curSelectWorldType == SelectWorldType::None;
    Show("ToolTip", isOffered);
    if (area) area->SelectFastSearch(true, _curSelectWorldType);
    if (isOffered) DescribeArea(*area->GetDesignWorld());
}

bool CompFastSearch::IsFastEnough(const DesignWorldData& design) const {
    return _character->getMobility(true, true) >= Exploration::NeededMobility(design, _exploreType);
}

// Fills the tool tip for the dragged hero and, as a side effect, sets `_checkCondition` for
// CanStart. It runs only for offered areas, so the count means something only while
// `_curSelectWorldType` is None.
void CompFastSearch::DescribeArea(const DesignWorldData& design) {
    const View tip = Find("ToolTip");
    const int turns = Inventory::Instance().GetExploreTurn(design._index, _character->_idx, _exploreType);
    const int needed = Exploration::NeededMobility(design, _exploreType);
    const bool isFastEnough = IsFastEnough(design);
    tip.SetText("Desc", Tables().String(design._name));
    tip.SetText("SearchTurn",
                isFastEnough ? Format(Tables().String(Texts::kTurnsNeeded), turns) : Tables().String(Texts::kTooSlow));
    tip.SetText("SearchStat", needed);
    tip.SetColor("SearchStat", isFastEnough ? "white" : "red");
    Exploration::ShowTerrain(tip, design);
    Exploration::ShowForecast(tip, design._index, _character->_idx, _exploreType);
    Exploration::ShowYield(Find<Grid>("ToolTip/Resource/ItemSet"), design,
                           _exploreType == World::eExploreType::detailed);

    const auto area = Inventory::Instance().GetWorld(design._index);
    const bool isUnopened = !area || area->_state == World::eExploreState::open;
    Exploration::OpeningConditions conditions(design);
    // Mobility joins the honour and intimacy demands that the constructor has counted, but only
    // where the area asks for some. It has no entry in `lines`, only in the totals.
    if (needed > 0) conditions.Count(isFastEnough);
    // Conditions matter while the area has no record or its state is still `open`; in other states
    // the count is 0 and cannot block a start. With honour lacking and mobility met, an unopened
    // area gives 1.
    _checkCondition = isUnopened ? conditions.unmet : 0;
    Exploration::ShowConditions(tip.Show("Condition", isUnopened), conditions);
    Exploration::ShowIntimacy(tip, design._index);
    tip.Show("Intimacy", area != nullptr);
}

void CompFastSearch::GoSearch() {
    const auto design = _selectWorld ? _selectWorld->GetDesignWorld() : nullptr;
    if (design && CanStart(*design)) {
        // Returns without EndDrag, because the start still needs the hero and the area; the answer
        // to the question ends the drag.
        if (IsInBattleParty(_character->_idx)) return AskAboutPartyHero(design->_index);
        if (Exploration::HasFreeExplorer()) {
            WWWExploreWorld::Start(design->_index, _character->_idx, _exploreType, true);
        } else {
            ToastTop(Exploration::kTextTooManyExplorations);
        }
    }
    // EndDrag lets go of the hero, so it has to follow the start, which reads the hero's index.
    EndDrag();
}

// Tells the player the first reason that applies and no other, so the order of the tests decides
// which text appears. The selection type comes first because the later tests use values that are
// filled in only for an offered area.
bool CompFastSearch::CanStart(const DesignWorldData& design) const {
    const auto area = Inventory::Instance().GetWorld(design._index);
    if (_curSelectWorldType != SelectWorldType::None) {
        ToastTop(RefusalText(_curSelectWorldType));
    } else if (GameData::Instance().isItemFull()) {
        ToastCenter(Exploration::kTextNoRoomToStart);
    } else if (!IsFastEnough(design)) {
        ToastTop(Exploration::kTextTooSlow);
    } else if (_checkCondition != 0) {
        // A slow hero has been turned away above, so what is left here is an unmet honour or
        // intimacy demand.
        ToastCenter(Exploration::kTextConditionsUnmet);
    } else if (area && area->_charIdx > 0) {
        ToastTop(Exploration::kTextBeingExplored);
    } else {
        return true;
    }
    return false;
}

void CompFastSearch::AskAboutPartyHero(int worldId) {
    constexpr int kTextHeroIsInParty = 53005;
    // The tool tip stays up beside the question, until the answer ends the drag.
    _selectWorld->SelectFastSearch(false, SelectWorldType::None);
    Util::SafeDestroy(_characterCardObj);
    // The finger is already up, so without this flag a later update could take the empty touch
    // list for another release and run GoSearch again.
    _isBattleCharacterCheck = true;
    // The area and hero are copied as ids, while the explore type is read from the component when
    // the player answers. EndDrag comes second here as well.
    const auto start = [this, worldId, heroIdx = _character->_idx] {
        WWWExploreWorld::Start(worldId, heroIdx, _exploreType, true);
        EndDrag();
    };
    MsgBox::Ask(kTextHeroIsInParty, WhileAlive(start), WhileAlive([this] { EndDrag(); }));
}
