/*
 * Builds the snapshot of a visited player's world from an answer that comes in steps, and clears
 * it again. `GameData::SetExpeditionInfo` hands each step to the setter of one part, and the last
 * step raises `_isExpedition` and opens the visited world. The world, town and event setters empty
 * their container before they fill it, so repeating a step replaces its part instead of adding to
 * it.
 */
#include "state/expedition_info.h"

#include "foundation/log.h"
#include "model/monster.h"
#include "state/bonus_sum.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/expedition.h"
#include "state/records/server_time.h"

namespace {

/// A visitor sees neither camps, sanctums and suppressors nor any find that has expired.
Shared<World> VisitedWorld(const GetWorldPramOutPutData& data) {
    const auto world = MakeShared<World>(data);
    // These zeros go into the visit's own record; the answer it was built from stays as it came.
    world->_campIdx = world->_eventEssenceIdx = world->_suppressorIdx = world->_findMonsterHp = 0;
    world->_stabilityPoint = world->_stabilityLevel = world->_findMonsterCnt = 0;
    // Dungeon and monster have separate limits, so one find can vanish while the other stays. Only
    // the id is zeroed; the limit keeps its past time.
    if (HasExpired(world->_findDungeonLimit)) world->_findDungeonId = 0;
    if (HasExpired(world->_findMonsterLimit)) world->_findMonsterId = 0;
    return world;
}

// Joins the three lists into one because `setDungeonEventListData` clears before it merges: three
// separate calls would leave just the strikes.
List<Shared<DungeonEvent>> VisitedDungeonEvents(const GetWorldUserParamOutput& answer) {
    List<Shared<DungeonEvent>> events;
    events.Append(answer._attackedList);
    events.Append(answer._collapseList);
    events.Append(answer._strikeList);
    return events;
}

}  // namespace

// The name, honour points, title and `_type` of the last visit stay until the steps of the next
// one overwrite them, so read them only while `_isExpedition` is set.
void ExpeditionInfo::Clear() {
    _isExpedition = _isExpeditionChange = _isExpeditionExit = false;
    _userId = 0;
    ClearRealm();
    // The player's own events outlast a login, but a visit's go with it.
    _dicDungeonEvent.Clear();
}

void ExpeditionInfo::AddMonster(const Shared<Monster>& data) { _monsterList.TryAdd(data->_idx, data); }

void ExpeditionInfo::setWorldListData(const List<GetWorldPramOutPutData>& list) {
    _worldList.Clear();
    // The start world goes in first, so an entry of the answer with the same world id is the one
    // reported as a duplicate.
    AddWorld(World::MakeStart());
    for (const GetWorldPramOutPutData& data : list) AddWorld(VisitedWorld(data));
}

void ExpeditionInfo::AddWorld(const Shared<World>& data) {
    if (!_worldList.TryAdd(data->_worldId, data)) Log::Normal("Exist World Data");
}

void ExpeditionInfo::setDungeonEventListData(const List<Shared<DungeonEvent>>& list) {
    _dicDungeonEvent.Clear();
    MergeDungeonEvents(list);
}

void ExpeditionInfo::setTownListData(const List<GetTownPramOutPutData>& list) {
    _townList.Clear();
    for (const GetTownPramOutPutData& data : list) AddTown(Town::From(data));
}

void ExpeditionInfo::AddTown(const Shared<Town>& data) {
    if (!_townList.TryAdd(data->_idx, data)) Log::Normal("Exist Town Data");
}

// Gives the value with the summed bonus still unrounded, so a caller that needs a whole number has
// to round it.
double ExpeditionInfo::CalcIndustryValueNoRound(double value, IndustryFunctionType functionType, int condition) const {
    return SumIndustries(functionType, condition).ApplyNoRound(value);
}

bool GameData::IsExpedition() const { return _expeditionInfo->_isExpedition; }

void GameData::SetExpeditionInfo(const GetWorldUserParamOutput& answer) {
    using Step = GetWorldUserParamOutput::Step;
    ExpeditionInfo& visited = *_expeditionInfo;
    switch (answer._step) {
    case Step::kUser:
        visited._userId = answer._otherUserId;
        visited._userName = answer._userName;
        visited._honorPoint = answer._honorPoint;
        visited._titleId = answer._titleId;
        break;
    case Step::kHeroes: visited.setCharacterListData(answer._charList, true); break;
    case Step::kMonsters: visited.setMonsterListData(answer._monList, false); break;
    case Step::kWorlds: visited.setWorldListData(answer._worldList); break;
    case Step::kDungeons:
        visited.setDungeonListData(answer._dungeonList);
        visited.setDungeonEventListData(VisitedDungeonEvents(answer));
        break;
    case Step::kFacilities: visited.setTownListData(answer._townList); break;
    case Step::kTownState: visited._townState->SetTownState(answer._townState); break;
    case Step::kIndustries: visited.setIndustryListData(answer._industryList); break;
    }
    // The comparison relies on `kIndustries` having the highest value: a step placed after it
    // would also run the lines below.
    if (answer._step < Step::kIndustries) return;
    // The flag and the type are set before the hook runs, so the view finds a complete visit when
    // it asks `IsExpedition`.
    visited._isExpedition = true;
    visited._type = static_cast<ExpeditionInfo::eType>(answer._type);
    Hooks::View().EnterVisitedWorld();
}
