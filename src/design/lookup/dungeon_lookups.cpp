/*
 * Looks up dungeons, their grades, states and events, and the resources and relics they yield,
 * from the tables that TableOf gives. Resources and relics follow the same path: an index finds
 * the type row, and a shared helper then keeps the yields that the dungeon's stat reaches. Other
 * lookups run the opposite way, from an item id to the dungeons connected with it, and return them
 * ordered by key. Nothing is cached here, so results reflect the tables as they stand at the call.
 */
#include "design/lookup/dungeon_lookups.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_event.h"
#include "design/feature/dungeon/design_dungeon_extend.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/design_dungeon_stat.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/feature/dungeon/design_relic_type.h"
#include "design/feature/dungeon/design_resource_type.h"

namespace {

// A yield's _stat is the least value that unlocks it, and reaching it exactly is enough. With
// yields at 0, 50 and 100, a stat of 50 keeps the first two.
DungeonYields YieldsWithin(const DungeonYields& yields, int stat) {
    return RowsWhere(yields, [&](const DungeonYield& yield) { return yield._stat <= stat; });
}

}  // namespace

Shared<DesignDungeonData> DungeonLookups::GetDungeon(int index) {
    return FindOrLog(TableOf<DesignDungeon>()._dicDesignDungeon, index);
}

int DungeonLookups::GetDungeonCount() { return TableOf<DesignDungeon>()._rows.Count(); }

List<Shared<DesignDungeonData>> DungeonLookups::GetDungeonListFromAttribute(int attribute, DungeonKind dungeonType) {
    const auto& table = TableOf<DesignDungeon>();
    // The map's keys start at 1 while the argument starts at 0, so attribute 0 reads key 1. The
    // special kind skips the map and begins with all rows.
    const auto& dungeons = dungeonType == DungeonKind::Special
                               ? table._rows
                               : FindOrLog(table._dicDesignDungeonFromAttribute, attribute + 1);
    // Needed on both paths, since neither source list is chosen by the kind asked for, except that
    // Special selects the full table.
    return RowsWhere(dungeons, [&](const auto& dungeon) { return dungeon._type == dungeonType; });
}

Shared<DesignDungeonTechTreeData> DungeonLookups::GetDungeonTechTree(int type) {
    return FindOrLog(TableOf<DesignDungeon>()._dicDesignDungeonTechTree, type);
}

Shared<DesignDungeonGradeData> DungeonLookups::GetDungeonGrade(int index) {
    return FindOrLog(TableOf<DesignDungeonGrade>()._dicDesignDungeonGrade, index);
}

Shared<DesignDungeonExtendData> DungeonLookups::GetDungeonExtend(int type, int extend) {
    const auto& levels = FindOrLog(TableOf<DesignDungeonExtend>()._dicDesignDungeonExtend, type);
    // A type without levels ends here with null, so the second lookup runs only when there is
    // something to search.
    return levels.empty() ? Shared<DesignDungeonExtendData>() : FindOrLog(levels, extend);
}

int DungeonLookups::GetDungeonStatValue(DungeonStatType type, int value) {
    int star = 0;
    for (const auto& step : FindOrNone(TableOf<DesignDungeonStat>()._dicDesignDungeonStat, type)) {
        // There is no early exit, so the last step that fits wins and the steps must be stored in
        // ascending _value. With steps 0, 100 and 200 giving 1, 2 and 3, a value of 150 gives 2. A
        // value below every step leaves 0.
        if (step->_value <= value) star = step->_star;
    }
    return star;
}

Shared<DesignDungeonStateData> DungeonLookups::GetDungeonState(int percent) {
    // Both ends of a range count as inside. If two ranges share a bound, such as 0 to 30 and 30 to
    // 60, then 30 takes whichever row comes first.
    return FirstRow(TableOf<DesignDungeonState>()._rows,
                    [&](const auto& state) { return state._minPercent <= percent && percent <= state._maxPercent; });
}

Shared<DesignDungeonStateData> DungeonLookups::GetDungeonStateByIndex(int index) {
    return FindOrNone(TableOf<DesignDungeonState>()._dicDesignDungeonState, index);
}

// The state is dereferenced for each event row, so check the result of a state lookup before
// passing it here.
List<Shared<DesignDungeonEventData>> DungeonLookups::getDungeonEventList(
    const Shared<DesignDungeonStateData>& dungeonState) {
    return RowsWhere(TableOf<DesignDungeonEvent>()._rows,
                     [&](const auto& event) { return event._dungeonState == dungeonState->_index; });
}

OrderedMap<int, Shared<DesignDungeonData>> DungeonLookups::GetDungeonCloseFromItemIdToDungeonList(int itemId) {
    return SortedByKey(FindOrLog(TableOf<DesignDungeon>()._dicDesignDungeonCloseFromItemIdToDungeonList, itemId));
}

OrderedMap<int, Shared<DesignDungeonData>> DungeonLookups::GetDungeonExpeditionFromItemIdToDungeonList(int itemId) {
    return SortedByKey(FindOrLog(TableOf<DesignDungeon>()._dicDesignDungeonExpeditionFromItemIdToDungeonList, itemId));
}

Shared<DesignResourceTypeData> DungeonLookups::GetResourceType(int index) {
    return FindOrLog(TableOf<DesignResourceType>()._dicDesignResourceType, index);
}

List<Shared<DungeonYield>> DungeonLookups::GetResource(int index, int stat) {
    const auto type = GetResourceType(index);
    // An unknown type gives an empty list instead of null, so the result can be looped over
    // directly.
    return type ? YieldsWithin(type->_resourceList, stat) : DungeonYields();
}

OrderedMap<int, Shared<DesignDungeonData>> DungeonLookups::GetResourceTypeFromItemIdToDungeonList(int itemId) {
    // This map belongs to the resource type table, not the dungeon table that serves the close and
    // expedition lookups.
    return SortedByKey(FindOrLog(TableOf<DesignResourceType>()._dicDesignResourceTypeFromItemIdToDungeonList, itemId));
}

Shared<DesignRelicTypeData> DungeonLookups::GetRelicType(int index) {
    return FindOrLog(TableOf<DesignRelicType>()._dicDesignRelicType, index);
}

List<Shared<DungeonYield>> DungeonLookups::GetRelic(int index, int stat) {
    const auto type = GetRelicType(index);
    return type ? YieldsWithin(type->_relicList, stat) : DungeonYields();
}

OrderedMap<int, Shared<DesignDungeonData>> DungeonLookups::GetRelicTypeFromItemIdToDungeonList(int itemId) {
    return SortedByKey(FindOrLog(TableOf<DesignRelicType>()._dicDesignRelicTypeFromItemIdToDungeonList, itemId));
}
