/*
 * Keeps the player's dungeons in a list keyed by index and answers which dungeon could make an
 * item once it is extended or remodeled. Incoming records become Dungeon objects tied to the area
 * that names them, and removal clears that area's link again. The list keeps the order of storing
 * and lookups by design take the first match, so storing a dungeon anew can change their answer.
 * The make-item checks read the design tables and report slot positions.
 */
#include "state/inventory.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_relic_type.h"
#include "design/feature/dungeon/design_resource_type.h"
#include "design/table_manager.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/dungeon.h"
#include "state/records/world.h"

namespace {

/// The first slot that makes the item at full extension: its position, or -1 when it is open already.
template <class Slots>
std::optional<int> FindClosedSlot(const Slots& slots, int itemId, int current, int maximum) {
    // Slots above the maximum are ignored. With slots at 0, 10 and 20, the item in the third, a
    // current value of 10 and a maximum of 20, the answer is 2; with a maximum of 15 it is empty.
    const int position =
        slots.FindIndex([&](const auto& slot) { return slot->_stat <= maximum && slot->_itemId == itemId; });
    if (position < 0) return {};
    return slots[position]->_stat <= current ? -1 : position;
}

template <class Slots>
void FindSlotMaking(const Slots& slots, int itemId, int& position) {
    const int found = slots.FindIndex([&](const auto& slot) { return slot->_itemId == itemId; });
    if (found >= 0) position = found;
}

/// The designs that remodel into `design`, nearest first.
List<int> RemodelAncestors(Shared<DesignDungeonData> design) {
    List<int> chain;
    // The Contains test ends the walk if the table links designs in a circle. Design 30 made from
    // 20, itself made from 10, gives 20, 10.
    while (design && design->_remodelingPrevDungeonId > 0 && !chain.Contains(design->_remodelingPrevDungeonId)) {
        chain.Add(design->_remodelingPrevDungeonId);
        design = Tables().GetDungeon(chain.back());
    }
    return chain;
}

}  // namespace

void Inventory::AddDungeon(const GetDungeonPramOutPutData& data) {
    const auto dungeon = MakeShared<Dungeon>(data, GetWorldByDungeonIdx(data._idx));
    dungeon->_expeditionCount = 0;
    AddDungeon(dungeon);
}

void Inventory::SetDungeon(const GetDungeonPramOutPutData& data) {
    SetDungeon(MakeShared<Dungeon>(data, GetWorldByDungeonIdx(data._idx)));
}

void Inventory::SetDungeon(Shared<Dungeon> data) {
    // Stored again, a dungeon goes after the others: the first of a design may change with it.
    _dungeonList.Remove(data->_idx);
    _dungeonList.Add(data->_idx, data);
}

void Inventory::RemoveDungeon(std::int64_t idx) {
    // An index that was not held leaves the areas untouched.
    if (!_dungeonList.Remove(idx)) return;
    if (const auto world = GetWorldByDungeonIdx(idx)) {
        world->_dungeonIdx = 0;
        Hooks::View().UpdateWorldState(world->_worldId);
    }
}

Shared<Dungeon> Inventory::GetDungeonByDesignId(int dungeonId) const {
    return _dungeonList.FindValue([&](const auto& dungeon) { return dungeon->_dungeonId == dungeonId; });
}

List<Shared<Dungeon>> Inventory::getDungeonList() const {
    if (GameData::Instance().IsExpedition()) return GameData::Instance()._expeditionInfo->getDungeonList();
    List<Shared<Dungeon>> dungeons = _dungeonList.Values();
    // Holding order shifts when a dungeon is stored again, so sorting by index keeps the result
    // steady.
    dungeons.SortBy([](const auto& dungeon) { return dungeon->_idx; });
    return dungeons;
}

int Inventory::CheckDungeonExtendMakeItem(int dungeonId, int itemId, bool isResource) const {
    for (const auto& [idx, dungeon] : _dungeonList) {
        if (dungeon->_dungeonId != dungeonId) continue;
        const auto design = dungeon->GetDesignDungeon();
        const std::optional<int> slot =
            isResource ? FindClosedSlot(Tables().GetResourceType(design->_resourceType)->_resourceList, itemId,
                                        dungeon->GetResource(), dungeon->GetMaxResource())
                       : FindClosedSlot(Tables().GetRelicType(design->_relicType)->_relicList, itemId,
                                        dungeon->GetRelic(), dungeon->GetMaxRelic());
        // An empty answer moves on to the next dungeon of this design, while -1 ends the search.
        // The caller gets -1 both for a slot already open and for no slot at all.
        if (slot) return *slot;
    }
    return -1;
}

// Outputs with no match keep the caller's values, so they must be set before the call.
void Inventory::CheckDungeonRemodelMakeItem(int dungeonId, int itemId, std::int64_t& findDungeonIdx, int& resourceSlot,
                                            int& relicSlot) const {
    const auto target = Tables().GetDungeon(dungeonId);
    for (int ancestorId : RemodelAncestors(target)) {
        const auto held = GetDungeonByDesignId(ancestorId);
        if (!held) continue;
        findDungeonIdx = held->_idx;
        // Slots come from the target design, not the held dungeon's. The nearest held ancestor
        // ends the search even if the target does not make the item.
        if (const auto resources = Tables().GetResourceType(target->_resourceType))
            FindSlotMaking(resources->_resourceList, itemId, resourceSlot);
        if (const auto relics = Tables().GetRelicType(target->_relicType))
            FindSlotMaking(relics->_relicList, itemId, relicSlot);
        return;
    }
}

void Inventory::setDungeonEventListData(const List<Shared<DungeonEvent>>& list) {
    MergeDungeonEvents(list);
    if (!list.empty()) Hooks::View().CheckDungeonEventTutorial();
}
