/*
 * Draws one area's button on the exploration map from the area's design row and the player's
 * record of it, which is absent for an area not yet touched. InitArea does the whole drawing:
 * ground and landmark, then the marks under `AreaState`, then the essence icon. UpdateState also
 * notes whether a hero is exploring there, and only then does OnUpdate keep the turn label
 * current. The other marks stay as drawn until InitArea is called again.
 */
#include "features/world/explore/comp_search_world.h"

#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_essence_production_type.h"
#include "design/feature/world/design_rumor.h"
#include "design/feature/world/design_rumor_schedule.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/world/explore/exploration.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "ui/util_nodes.h"

REGISTER_COMPONENT(CompSearchWorld);

namespace {

constexpr Color kUnreachableColor = Util::GetColor(128, 128, 128, 120);
/// By terrain type, from 1.
constexpr std::array kTerrainColors = {
    Util::GetColor(116, 255, 61), Util::GetColor(255, 198, 0), Util::GetColor(53, 186, 255),
    Util::GetColor(34, 152, 53),  Util::GetColor(196, 129, 0), Util::GetColor(0, 120, 255),
    Util::GetColor(98, 122, 102), Util::GetColor(230, 49, 0),  Util::GetColor(160, 211, 255),
    Util::GetColor(52, 0, 100),   Util::GetColor(5, 0, 209),   Util::GetColor(161, 113, 241)};

}  // namespace

Shared<DesignWorldData> CompSearchWorld::GetDesignWorld() const { return Tables().GetWorld(_worldID); }

void CompSearchWorld::InitArea() {
    // This goes first because it sets `_isPossibleSearchWorld`, which UpdateState needs to tell
    // whether a monster guards the area.
    UpdateWorldInfo();
    UpdateState();
    UpdateEssence();
}

void CompSearchWorld::OnUpdate() {
    // The gate is asked only while an explorer is shown, so other areas do no timed work.
    if (_showsExplorer && _turnGate.Pass()) UpdateStateTurn();
}

void CompSearchWorld::UpdateWorldInfo() {
    const auto design = GetDesignWorld();
    _isPossibleSearchWorld = Inventory::Instance().PossibleSearchWorld(_worldID);
    SetButtonEnabled("", _worldID != DesignWorldData::kHomeId);
    SetAlphaOf(SetSprite("Landmark", design->_image).GetNode(), _isPossibleSearchWorld ? 1 : 0.4f);
    if (!_isPossibleSearchWorld) {
        SetColor("Ground", kUnreachableColor);
    } else if (design->_type >= 1 && design->_type <= std::ssize(kTerrainColors)) {
        // Types count from 1 and the array from 0: type 1 takes the first colour and type 12 the
        // last. A type outside that range leaves the ground's colour alone.
        SetColor("Ground", kTerrainColors[design->_type - 1]);
    }
}

void CompSearchWorld::UpdateState() {
    // Starting with all marks hidden keeps those of an earlier state from lingering. The selection
    // mark sits under the same node, so a redraw drops it as well.
    Util::ActiveChild(Find("AreaState"), false);
    _showsExplorer = false;
    const auto area = Inventory::Instance().GetWorld(_worldID);
    const auto camp = Inventory::Instance().GetWorldCamp(_worldID);
    const bool isReached =
        area && (area->_state == World::eExploreState::explore || area->_state == World::eExploreState::open);
    // A guard is shown only while the player has no record of the area and could explore it; once
    // there is a record, the normal mark is used.
    const bool isGuarded = !area && GetDesignWorld()->IsMonsterDefense() && _isPossibleSearchWorld;
    // A camp lends its name only to an area without a record and without a guard. For a recorded
    // area ShowOccupant writes the camp's name on a mark of its own.
    const Shared<DesignWorldCampData> campRow = !area && !isGuarded && camp ? camp->getDesignData() : nullptr;
    // An area that is known but not yet reached goes without a name.
    if (!area || isReached) {
        View(Show(isGuarded ? "AreaState/Monster" : "AreaState/Normal"))
            .SetText("Name", Tables().String(campRow ? campRow->_name : GetDesignWorld()->_name));
    }
    Show("AreaState/Rumor", IsRumored());
    // Occupants and mastery come from the record, whereas a rumour can concern an area that has
    // none, so it is handled before this return.
    if (!area) return;
    if (isReached) ShowOccupant(*area);
    ShowMastery(*area);
}

// Shows at most one occupant: an exploring hero goes before a camp, and a camp before a
// suppressor. The camp needs both an index in the area's record and a camp record to take the name
// from. A suppressor borrows the camp's mark under its own name.
void CompSearchWorld::ShowOccupant(const World& area) {
    const auto camp = Inventory::Instance().GetWorldCamp(_worldID);
    if (area._charIdx > 0) {
        _showsExplorer = true;
        Show("AreaState/SearchCharacter");
        // Writes the label at once, so that it does not show old text until the gate next passes.
        UpdateStateTurn();
    } else if (camp && (area._campIdx > 0 || area._campBaseIdx > 0)) {
        View(Show("AreaState/Camp")).SetText("Name", Tables().String(camp->getDesignData()->_name));
    } else if (area._suppressorIdx > 0) {
        View(Show("AreaState/Camp")).SetText("Name", Tables().String(Texts::kSuppressor));
    }
}

// Nothing appears below intimacy level 5. At that level a group at full stability shows the group
// star in place of the area's own icon.
void CompSearchWorld::ShowMastery(const World& area) {
    constexpr int kTopIntimacy = 5;
    if (Exploration::IntimacyLevel(_worldID) != kTopIntimacy) return;
    if (Inventory::Instance().IsMaxGroupStability(GetDesignWorld()->_group)) {
        Show("AreaState/GroupMasterStar");
    } else {
        // Stability level 0 uses the plain `3star` sprite, and level 2, for instance, uses
        // `3star_2`.
        View(Show("AreaState/IntimacyMaster"))
            .SetSprite("MasterIcon", area._stabilityLevel == 0 ? "3star" : Format("3star_{0}", area._stabilityLevel));
    }
}

void CompSearchWorld::UpdateStateTurn() {
    constexpr int kTextDone = 51257;
    const auto area = Inventory::Instance().GetWorld(_worldID);
    // The record is fetched anew on each call, since the hero may have left after the mark was
    // drawn.
    if (!area || area->_charIdx < 1) return;
    const int left = Exploration::TurnsLeft(*area);
    // TurnsLeft does not go below 0, so this test picks out exactly 0, when the exploration is
    // over.
    SetText("AreaState/SearchCharacter/Turn",
            left < 1 ? Tables().String(kTextDone) : Format(Tables().String(Texts::kTurnsLeft), left));
}

void CompSearchWorld::UpdateEssence() {
    const auto area = Inventory::Instance().GetWorld(_worldID);
    const Shared<Essence> essence = area ? Inventory::Instance().GetEssence(area->_findEssenceIdx) : nullptr;
    Show("EssenceIcon", static_cast<bool>(essence));
    if (!essence) return;
    const Shared<DesignEssenceProductionData> production = essence->GetDesignEssenceProduction();
    // The icon is two steps away: the essence gives its production row, whose type leads to the
    // row that names the sprite.
    const Shared<DesignEssenceProductionTypeData> kind = Tables().GetDesignEssenceProductionType(production->_type);
    SetSprite("EssenceIcon", kind->_material_folder + kind->_material_atlas, kind->_material_image);
}

// True when at least one rumour of the current schedule concerns this area. Without a schedule
// there are no rumours, and an id without a row is passed over.
bool CompSearchWorld::IsRumored() const {
    const auto& schedule = GameData::Instance()._curRumor._rumorSchedule;
    return schedule && schedule->_rumorList.Any([&](int id) {
        const auto rumor = Tables().getRumor(id);
        return rumor && rumor->Concerns(*GetDesignWorld());
    });
}
