/*
 * Keeps the held areas in one list keyed by world id and answers questions about exploring by
 * matching each record with its design. Loading fills the list through `AddWorld`, which keeps the
 * first record for an id, while storing or removing a single area also tells the view. The
 * questions about running and finished searches rest on `GetExploreRemainTurn`, which sets an
 * area's turn figures against the current total turn.
 */
#include "state/inventory.h"

#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "state/hooks.h"
#include "state/records/world.h"

// The start area goes in first, so an entry of the answer with the same id is logged and dropped
// instead of replacing it.
void Inventory::setWorldListData(const List<GetWorldPramOutPutData>& list) {
    _worldList.Clear();
    AddWorld(World::MakeStart());
    for (const GetWorldPramOutPutData& data : list) AddWorld(data.ToWorld());
}

void Inventory::SetWorld(const GetWorldPramOutPutData& data) { SetWorld(data.ToWorld()); }

void Inventory::SetWorld(Shared<World> data) {
    // An area stored again is taken out and added anew, not written over where it stood, so it goes after the others:
    // the lookups that answer the first area that matches, and every list in holding order, see it move.
    _worldList.Remove(data->_worldId);
    _worldList.Add(data->_worldId, data);
    // The view is told only once the new record is in the list, so a lookup by this id finds that
    // record and not the old one.
    Hooks::View().UpdateWorldState(data->_worldId);
}

void Inventory::AddWorld(const Shared<World>& data) {
    if (!_worldList.TryAdd(data->_worldId, data)) Log::Normal(Format("Exist World Data - {0}", data->_worldId));
}

void Inventory::RemoveWorld(int worldId) {
    if (_worldList.Remove(worldId)) Hooks::View().UpdateWorldState(worldId);
}

Shared<World> Inventory::GetWorldByEssenceIdx(std::int64_t idx) const {
    return _worldList.FindValue([&](const auto& world) { return world->_findEssenceIdx == idx; });
}

Shared<World> Inventory::GetWorldByEventEssenceIdx(std::int64_t idx) const {
    return _worldList.FindValue([&](const auto& world) { return world->_eventEssenceIdx == idx; });
}

bool Inventory::IsMaxGroupStability(int groupId) const {
    // Group 0 is turned away before the table is asked. An area that is not held fails the whole
    // group, and a design with three suppressor values needs level 3 or more.
    return groupId != 0 && Tables().GetWorldListSameGroup(groupId).All([&](const auto& design) {
        const auto world = GetWorld(design->_index);
        return world && world->_stabilityLevel >= design->_needSuppressorValueList.Count();
    });
}

int Inventory::GetMaxGroupStability(int groupId) const {
    if (groupId == 0) return 0;
    // Areas of the group that are not held add nothing: with four designs, three held and two of
    // those at their full level, the answer is 2.
    return Tables().GetWorldListSameGroup(groupId).CountIf([&](const auto& design) {
        const auto world = GetWorld(design->_index);
        return world && world->_stabilityLevel == design->_needSuppressorValueList.Count();
    });
}

int Inventory::GetSearchWorldCount() const {
    return _worldList.CountIf([](const auto& world) { return world->_charIdx > 0; }) + GetCampCount();
}

bool Inventory::NextPossibleSearchWorld(int worldID) const {
    // Looks two steps ahead: an explored area opens a second one, whose design must open
    // `worldID`. If area 1 is explored and opens 2, and 2 opens 3, asking for 3 gives true, though
    // area 2 itself need not be held.
    const auto leadsThere = [&](int openedId) {
        const auto opened = Tables().GetWorld(openedId);
        return opened && opened->_openAreaList.Contains(worldID);
    };
    return _worldList.Any([&](const auto& world) {
        const auto design = world->_state == World::eExploreState::explore ? world->GetDesignWorld() : nullptr;
        return design && design->_openAreaList.Any(leadsThere);
    });
}

int Inventory::GetExploreRemainTurn(const World& world) const {
    // With 10 turns of exploring, a `_totalTurn` of 100, 3 turns shortened and a current total of
    // 105, 2 turns remain. Zero or less means that the search is over.
    return ToInt32(GetExploreTurn(world._worldId, world._charIdx, world._exploreType) + world._totalTurn -
                   world._shortenTurn - Hooks::Queries().GetTotalTurn());
}

std::int64_t Inventory::FindLongSearchWorld() const {
    const int turnTime = Tables().GameConfigInt("SCHEDULE_TURNTIME");
    std::int64_t longest = 0;
    for (const auto& [id, world] : _worldList) {
        // An area with no hero counts as 0 turns and so never sets the longest time. The result is
        // in the unit of SCHEDULE_TURNTIME: at 30 a turn, 4 remaining turns give 120, and no
        // running search gives 0.
        const int turns = world->_charIdx != 0 ? GetExploreRemainTurn(*world) : 0;
        if (turns >= 1) longest = std::max<std::int64_t>(longest, turnTime * turns);
    }
    return longest;
}

List<Shared<World>> Inventory::GetSearchCompleteWorldList() const {
    List<Shared<World>> finished = _worldList.Where([&](const auto& world) {
        return world->_charIdx != 0 && world->_state == World::eExploreState::explore &&
               GetExploreRemainTurn(*world) <= 0;
    });
    finished.Sort(&SortByWorldID);
    return finished;
}

// Puts the highest world id first. The comparison has to stay strict, since a sort needs equal ids
// to answer false both ways.
bool Inventory::SortByWorldID(const Shared<World>& a, const Shared<World>& b) { return a->_worldId > b->_worldId; }
