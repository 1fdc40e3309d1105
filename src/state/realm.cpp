/*
 * Holds the records of one realm, such as heroes, monsters, areas, dungeons, facilities and
 * industries, and looks them up by key or by a field. Most lists are replaced whole from an
 * answer, while dungeon events are merged one at a time. Dungeons are tied to their areas as they
 * are loaded, so the areas must be there first. Bonuses are computed from the enabled industries
 * on each call, not stored.
 */
#include "state/realm.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/town/design_facility.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/bonus_sum.h"
#include "state/records/character_record.h"
#include "state/records/dungeon.h"
#include "state/records/industry.h"
#include "state/records/monster_record.h"
#include "state/records/town.h"
#include "state/records/world.h"

namespace {

// Stands in for a facility that is not built, so that callers get a record instead of null. The
// type is filled in only when the id has a design; without an id, just the slot is set after
// `Init`.
Shared<Town> UnbuiltFacility(std::int16_t slot, std::optional<int> facilityId) {
    const auto town = MakeShared<Town>();
    town->Init();
    town->_slot = slot;
    if (!facilityId) return town;
    town->_facilityId = *facilityId;
    if (const auto design = town->GetDesignFacility()) town->_type = static_cast<std::int16_t>(design->_type);
    return town;
}

}  // namespace

Realm::Realm() : _townState(MakeShared<TownState>()) {}

// Industries, dungeon events and the town state are not touched here; `setIndustryListData` clears
// the industries itself.
void Realm::ClearRealm() {
    _characterList.Clear();
    _monsterList.Clear();
    _worldList.Clear();
    _dungeonList.Clear();
    _townList.Clear();
}

void Realm::setCharacterListData(const List<GetCharacterPramOutPutData>& list, bool setLock) {
    // A reply naming one hero index twice fails the whole answer, as the collection refuses a repeated key: the server
    // never sends an index twice. The list is cleared first, so it then keeps the heroes before the repeated index.
    _characterList.Clear();
    for (const GetCharacterPramOutPutData& data : list) {
        const auto& character = _characterList.Add(data._idx, data.ToCharacter());
        // Without `setLock` the flag stays as `ToCharacter` left it, so a caller that wants the
        // lock state of the answer must ask for it.
        if (setLock) character->_isLock = data._isLock;
    }
}

void Realm::setMonsterListData(const List<GetMonsterPramOutPutData>& list, bool setLock) {
    _monsterList.Clear();
    for (const GetMonsterPramOutPutData& data : list) {
        const auto& monster = _monsterList.Add(data._idx, data.ToMonster());
        if (setLock) monster->_isLock = data._isLock;
    }
}

// Answers the first area in holding order that names this dungeon.
Shared<World> Realm::GetWorldByDungeonIdx(std::int64_t idx) const {
    return _worldList.FindValue([&](const auto& world) { return world->_dungeonIdx == idx; });
}

bool Realm::PossibleSearchWorld(int worldID) const {
    return _worldList.Any([&](const auto& world) { return world->Opens(worldID); });
}

// Each dungeon receives the area found at this moment. Areas loaded later are not linked to it by
// this method, so the area list has to be filled before.
void Realm::setDungeonListData(const List<GetDungeonPramOutPutData>& list) {
    _dungeonList.Clear();
    for (const GetDungeonPramOutPutData& data : list)
        AddDungeon(MakeShared<Dungeon>(data, GetWorldByDungeonIdx(data._idx)));
}

void Realm::AddDungeon(const Shared<Dungeon>& data) {
    if (!_dungeonList.TryAdd(data->_idx, data)) Log::Normal("Exist Dungeon Data");
}

void Realm::MergeDungeonEvents(const List<Shared<DungeonEvent>>& list) {
    // A dungeon's new event goes after the others.
    for (const auto& event : list) {
        // The old event must go first, as `Add` refuses a key that is already there. If the list
        // names a dungeon twice, the later event stays.
        _dicDungeonEvent.Remove(event->_dungeonIdx);
        event->ParseTimes();
        _dicDungeonEvent.Add(event->_dungeonIdx, event);
    }
}

// When nothing is built, the record returned is a new one that is not put into the town list, so
// changes made to it are not kept by the realm.
Shared<Town> Realm::GetTownFacility(int facilityId) const {
    const auto built = _townList.FindValue([&](const auto& town) { return town->_facilityId == facilityId; });
    return built ? built : UnbuiltFacility(0, facilityId);
}

// Slot and facility must both match: another facility standing on the slot gives the unbuilt
// record, not the one standing there.
Shared<Town> Realm::GetTownFacility(std::int16_t slot, int facilityId) const {
    const auto built =
        _townList.FindValue([&](const auto& town) { return town->_slot == slot && town->_facilityId == facilityId; });
    return built ? built : UnbuiltFacility(slot, facilityId);
}

Shared<Town> Realm::GetTownFacility(std::int16_t slot) const {
    const auto built = _townList.FindValue([&](const auto& town) { return town->_slot == slot; });
    return built ? built : UnbuiltFacility(slot, std::nullopt);
}

// The list is emptied first, so industries missing from the answer are gone. If an index comes
// twice, the first is kept and the second logged.
void Realm::setIndustryListData(const List<GetIndustryPramOutPutData>& list) {
    clearIndustry();
    for (const GetIndustryPramOutPutData& data : list) AddIndustry(data);
}

void Realm::AddIndustry(const GetIndustryPramOutPutData& data) { AddIndustry(MakeShared<Industry>(data)); }

void Realm::AddIndustry(const Shared<Industry>& data) {
    if (!_industryList.TryAdd(data->_industryIdx, data)) Log::Normal("Exist Industry Data");
}

BonusSum Realm::SumIndustries(IndustryFunctionType functionType, int condition) const {
    BonusSum sum;
    for (const auto& [id, industry] : _industryList) {
        if (!industry->_isEnable) continue;
        const auto& design = industry->GetDesignIndustry();
        if (!design || design->_functionType != functionType) continue;
        // The format is set before the condition is looked at, so an industry of the right
        // function gives the sum its format even when its own value is not added.
        sum.FixFormat(design->_formatType);
        // Condition 0 takes every industry of the function. Otherwise the design must list it:
        // asking for 3 adds nothing from a design that lists 1 and 2.
        if (condition == 0 || design->_functionCondition.Contains(condition))
            sum.Add(design->GetIndustryFunctionValue(industry->_level, false));
    }
    return sum;
}

std::int64_t Realm::CalcIndustryValue(std::int64_t value, IndustryFunctionType functionType, int condition) const {
    return SumIndustries(functionType, condition).Apply(value);
}
