/*
 * Keeps the held camps and suppressors in step with the areas they belong to, and works out which
 * camps are ready to be collected. Camps are keyed by world id and suppressors by their own index,
 * so finding a suppressor by area or hero takes a scan. The first insert or the removal of a camp,
 * and the removal of a suppressor, also rewrite an index on the World record before the view is
 * notified.
 */
#include "state/inventory.h"

#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp_level.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/suppressor.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "state/suppressor_cycle.h"

namespace {

// Passing 0 as the index unlinks the area. A null world or any other grade changes nothing.
void PointAreaToCamp(const Shared<World>& world, eCampGrade grade, std::int64_t campIdx) {
    if (world && grade == eCampGrade::Camp) world->_campIdx = campIdx;
    if (world && grade == eCampGrade::CampBase) world->_campBaseIdx = campIdx;
}

// One hero is enough for a Camp, while a CampBase needs all _charCount places filled. Other grades
// need nobody.
bool IsCampStaffed(const WorldCamp& camp) {
    switch (camp.GetGrade()) {
    case eCampGrade::Camp: return !camp._characterIdxs.empty();
    case eCampGrade::CampBase: return camp._characterIdxs.Count() >= WorldCamp::_charCount;
    default: return true;
    }
}

bool IsCampExplorationDue(const WorldCamp& camp, const Shared<World>& world) {
    const auto level = Tables().GetDesignWorldCampLevel(camp._campId, camp._level);
    // With _totalTurn 100 and _exploreTime 20, turn 119 leaves 1 and is too early, while turn 120
    // leaves 0 and is due. A camp whose _endTime has passed is never due.
    return world && level && ToInt32(world->_totalTurn + level->_exploreTime - Hooks::Queries().GetTotalTurn()) <= 0 &&
           camp._endTime >= Util::GetCurrentTime();
}

}  // namespace

void Inventory::SetCampData(const Shared<WorldCamp>& worldCamp) {
    if (worldCamp->_campIdx < 1) return;
    worldCamp->Init();
    // A camp with _otherCampIdx set stays out of _campList, and returns without touching an area
    // or the view.
    if (worldCamp->_otherCampIdx > 0) {
        if (_findCampBase->_campIdx < 1) worldCamp->Copy(_findCampBase);
        return;
    }
    if (const auto held = _campList.Get(worldCamp->_worldId)) {
        worldCamp->Copy(held);
    } else {
        _campList.Add(worldCamp->_worldId, worldCamp);
        PointAreaToCamp(GetWorld(worldCamp->_worldId), worldCamp->GetGrade(), worldCamp->_campIdx);
    }
    Hooks::View().UpdateWorldCamp(worldCamp->_worldId);
}

void Inventory::RemoveCamp(int worldId) {
    if (const auto camp = GetWorldCamp(worldId)) RemoveCamp(camp);
}

// Holding the pointer by value keeps the camp alive after the list drops it, since its world id
// and grade are still read below.
void Inventory::RemoveCamp(Shared<WorldCamp> worldCamp) {
    worldCamp->Init();
    if (!_campList.Remove(worldCamp->_worldId)) return;
    PointAreaToCamp(Realm::GetWorld(worldCamp->_worldId), worldCamp->GetGrade(), 0);
    Hooks::View().UpdateWorldCamp(worldCamp->_worldId);
}

List<Shared<WorldCamp>> Inventory::GetCompleteWorldCampList() const {
    if (GameData::Instance().IsExpedition()) return {};
    return _campList.Where([&](const auto& camp) {
        // Items already waiting qualify a camp by themselves, so staffing and turns matter only
        // when both counts sum to zero or less.
        return camp->_itemCount + camp->_itemCountBonus > 0 ||
               (IsCampStaffed(*camp) && IsCampExplorationDue(*camp, GetWorld(camp->_worldId)));
    });
}

void Inventory::SetSuppressorData(const SuppressorData& suppressorData) {
    Shared<SuppressorData>& held = _suppressorDataList.GetOrAdd(suppressorData._idx);
    if (!held) held = MakeShared<SuppressorData>();
    *held = suppressorData;
    // Derived after the assignment, which would otherwise overwrite it.
    held->lastUpdateTime = Util::gettimeof64bit(held->_lastUpdateTimeDouble);
    Hooks::View().UpdateWorldSuppressor(held->_worldId);
}

void Inventory::RemoveSuppressor(std::int64_t idx) {
    const auto held = GetSuppressor(idx);
    if (!held) return;
    if (const auto world = Realm::GetWorld(held->_worldId)) world->_suppressorIdx = 0;
    Hooks::View().UpdateWorldSuppressor(held->_worldId);
    _suppressorDataList.Remove(idx);
}

Shared<SuppressorData> Inventory::GetWorldSuppressor(int worldId) const {
    return _suppressorDataList.FindValue([&](const auto& suppressor) { return suppressor->_worldId == worldId; });
}

// Index 0 means no hero here. The capitalised overload skips this check, so 0 there matches a
// suppressor whose _characterIdx is 0.
Shared<SuppressorData> Inventory::getCharacterSuppressor(std::int64_t characterIdx) const {
    return characterIdx != 0 ? GetCharacterSuppressor(characterIdx) : nullptr;
}

Shared<SuppressorData> Inventory::GetCharacterSuppressor(std::int64_t characterIdx) const {
    return _suppressorDataList.FindValue(
        [&](const auto& suppressor) { return suppressor->_characterIdx == characterIdx; });
}

// Gives 0 when the hero is not found. Otherwise the suppressor must be non-null and its world must
// have a table row, as both are dereferenced.
int Inventory::GetSuppressorOneTimeMinute(const Shared<SuppressorData>& suppressor, std::int64_t characterIdx) const {
    const auto hero = GetCharacterDataOnlyOwner(characterIdx);
    return hero ? SuppressorOneTimeMinute(hero, *Tables().GetWorld(suppressor->_worldId), suppressor->_isBoost) : 0;
}

int Inventory::GetSuppressorOneTimeNeedMaterial(int worldId, std::int64_t characterIdx) const {
    const auto hero = GetCharacterDataOnlyOwner(characterIdx);
    return hero ? SuppressorOneTimeNeedMaterial(*hero, *Tables().GetWorld(worldId)) : 0;
}
