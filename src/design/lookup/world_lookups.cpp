/*
 * Answers questions about areas, exploration finds and rumours from the design tables that
 * `TableOf` supplies. Plain lookups go through `FindOrLog`, so a missing key leaves a log line and
 * yields an empty result instead of an exception. Exploration works in two stages: a pool is
 * chosen by explore type and event type, then either listed through a filter or drawn from with a
 * weight taken from each find. `GetWorldRandomExploreType` and `GetWorldRandomExploreSeedType`
 * supply the pool type and the weight index for those draws. The reverse lookups start from a
 * find's id and return its areas sorted by id.
 */
#include "design/lookup/world_lookups.h"

#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_explore_result_order.h"
#include "design/feature/world/design_rumor.h"
#include "design/feature/world/design_rumor_schedule.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_group.h"
#include "design/feature/world/design_world_tile.h"
#include "design/feature/world/design_world_type.h"
#include "design/lookup/draws.h"

namespace {

// The returned function is used after this one has ended, so it captures `seedType` by value; a
// capture by reference would dangle.
auto SeedOfType(int seedType) {
    return [seedType](const Shared<DesignExploreBaseData>& find) { return find->_seedList.Get(seedType); };
}

// A grade other than `Camp` or `CampBase` weighs 0, `None` included.
int CampWeight(const DesignExploreBaseData& find, eCampGrade grade) {
    if (grade == eCampGrade::Camp) return find._seedCamp;
    return grade == eCampGrade::CampBase ? find._seedCamp2 : 0;
}

// The flag must match exactly, so the two kinds of search split a pool into two lists with no find
// in common.
DesignExploreBase::Rows FindsOfSearch(const DesignExploreBase& table, int type, int eventType, bool isDetailSearch) {
    return RowsWhere(table.GetPool(type, eventType),
                     [&](const auto& find) { return find.IsDetailSearch() == isDetailSearch; });
}

/// Those of `areas` where the given kind of search can turn up `findId`.
DesignWorld::Index<> AreasOfSearch(const DesignWorld::Index<>& areas, const DesignExploreBase& table, int findId,
                                   bool isDetailSearch) {
    // Areas are added in the order they are read, so a map that comes in sorted by id goes out
    // sorted by id.
    DesignWorld::Index<> kept;
    for (const auto& [id, area] : areas) {
        // Each area has its own pool, named by its explore type. Only the regular event is looked
        // at, so an area where the find turns up solely under another event type is left out.
        const auto finds =
            FindsOfSearch(table, area->_randomExploreType, DesignExploreBaseData::kRegularEvent, isDetailSearch);
        if (finds.Any([&](const auto& find) { return find->_id == findId; })) kept.Add(id, area);
    }
    return kept;
}

}  // namespace

Shared<DesignWorldData> WorldLookups::GetWorld(int worldID) {
    return FindOrLog(TableOf<DesignWorld>()._dicDesignWorld, worldID);
}

const OrderedMap<int, Shared<DesignWorldData>>& WorldLookups::GetWorld() {
    return TableOf<DesignWorld>()._dicDesignWorld;
}

// One row is taken off for the home town, so 13 rows count as 12 areas. This relies on the home
// town having its row in the table.
int WorldLookups::GetWorldCount() { return GetWorld().Count() - 1; }

// An unknown group gives an empty list, so callers can loop over the result without a test.
const List<Shared<DesignWorldData>>& WorldLookups::GetWorldListSameGroup(int group) {
    return FindOrLog(TableOf<DesignWorld>()._dicDesignWorldSameGroup, group);
}

Shared<DesignWorldTypeData> WorldLookups::GetWorldType(int type) {
    return FindOrLog(TableOf<DesignWorldType>()._dicDesignWorldType, type);
}

Shared<DesignWorldGroupData> WorldLookups::GetWorldGroup(int group) {
    return FindOrLog(TableOf<DesignWorldGroup>()._dicDesignWorldGroup, group);
}

Shared<DesignWorldTileData> WorldLookups::GetWorldTile(int id) {
    return FindOrLog(TableOf<DesignWorldTile>()._dicDesignWorldTile, id);
}

bool WorldLookups::IsExploreAble(int worldId, const List<int>& listWorld) {
    // An opener id without a row comes back from `GetWorld` as an empty pointer and counts as
    // opening nothing. The miss is logged under `GetWorld`, since that is where `FindOrLog` is
    // called.
    const auto opensIt = [&](int openerId) {
        const auto opener = GetWorld(openerId);
        return opener && opener->_openAreaList.Contains(worldId);
    };
    // The home town is tried first, and the list is not read when it already opens the area. With
    // the default empty list, the home town alone decides.
    return opensIt(DesignWorldData::kHomeId) || listWorld.Any(opensIt);
}

int WorldLookups::GetWorldRandomExploreType(int worldID) {
    const auto area = GetWorld(worldID);
    return area ? area->_randomExploreType : 0;
}

// The order of the tests is a ranking: the detail search wins over stability, and stability over
// intimacy. An unknown area is handled before them and gives 0, even for the detail search.
int WorldLookups::GetWorldRandomExploreSeedType(int worldID, int intimacy, int stability, bool isGroupStability) {
    const auto area = GetWorld(worldID);
    if (!area) return 0;
    if (isGroupStability) return DesignExploreBaseData::kDetailSearchSeed;
    // Stability counts from 1, so level 1 maps to `kFirstStabilitySeed` itself and level 3 to that
    // value plus 2.
    if (stability >= 1) return DesignExploreBaseData::kFirstStabilitySeed + stability - 1;
    const std::array thresholds{area->_needIntimacyPoint1, area->_needIntimacyPoint2, area->_needIntimacyPoint3,
                                area->_needIntimacyPoint4};
    // Walks down from the highest threshold and stops at the first one met. With thresholds 10,
    // 20, 30 and 40, an intimacy of 25 fails 40 and 30, meets 20 and returns 2; an intimacy of 5
    // returns 0. The highest one met decides, so the thresholds are expected to rise.
    int reached = static_cast<int>(thresholds.size());
    while (reached > 0 && intimacy < thresholds[reached - 1]) --reached;
    return reached;
}

bool WorldLookups::IsExploreResultOrder(int orderType) {
    return TableOf<DesignExploreResultOrder>()._rows.Any(
        [&](const auto& row) { return row->_exploreResultOrder.Contains(orderType); });
}

bool WorldLookups::CheckMonsterFallenEvent(int monsterId) {
    return TableOf<DesignExploreMonster>()._fallenEventList.Contains(monsterId);
}

bool WorldLookups::CheckDungeonFallenEvent(int dungeonID) {
    return TableOf<DesignExploreDungeon>()._fallenEventList.Contains(dungeonID);
}

// A camp grade replaces the search filter: `isGroupStability` then has no effect, and finds of
// both kinds are listed if their weight for that camp is at least 1. Without a grade, the flag
// picks the detail or the normal finds.
List<Shared<DesignExploreBaseData>> WorldLookups::GetExploreItemSameType(int type, int eventType, bool isGroupStability,
                                                                         eCampGrade campGrade) {
    const auto& table = TableOf<DesignExploreItem>();
    if (campGrade == eCampGrade::None) return FindsOfSearch(table, type, eventType, isGroupStability);
    return RowsWhere(table.GetPool(type, eventType),
                     [&](const auto& find) { return CampWeight(find, campGrade) >= 1; });
}

List<Shared<DesignExploreBaseData>> WorldLookups::GetExploreMonsterSameType(int type, int eventType,
                                                                            bool isGroupStability) {
    return FindsOfSearch(TableOf<DesignExploreMonster>(), type, eventType, isGroupStability);
}

List<Shared<DesignExploreBaseData>> WorldLookups::GetExploreDungeonSameType(int type, int eventType,
                                                                            bool isGroupStability) {
    return FindsOfSearch(TableOf<DesignExploreDungeon>(), type, eventType, isGroupStability);
}

// Returns the pool unfiltered; finds for the detail search are not separated here.
List<Shared<DesignExploreBaseData>> WorldLookups::GetExploreSpecialDungeonSameType(int type, int eventType) {
    return TableOf<DesignExploreSpecialDungeon>().GetPool(type, eventType);
}

// The pool holds the normal finds whatever `seedType` says; the seed type changes only the
// weights.
List<Shared<DesignExploreBaseData>> WorldLookups::GetExploreItem(int type, int eventType, int count, int seedType) {
    return DrawMany(GetExploreItemSameType(type, eventType, false), SeedOfType(seedType), count);
}

// No grade is passed to `GetExploreItemSameType`, so the pool is that of the normal search. The
// grade comes in only as the weight, which is 0 for a find that this camp does not favour.
List<Shared<DesignExploreBaseData>> WorldLookups::GetExploreItemCamp(int type, int eventType, int count,
                                                                     eCampGrade campGrade) {
    return DrawMany(
        GetExploreItemSameType(type, eventType, false), [&](const auto& find) { return CampWeight(*find, campGrade); },
        count);
}

// Draws from the whole pool, with normal and detail finds together, so the weight stored under
// `seedType` alone sets the chances. `GetExploreItem` filters its pool first.
Shared<DesignExploreBaseData> WorldLookups::GetExploreMonster(int type, int eventType, int seedType) {
    return Util::PickWeighted(TableOf<DesignExploreMonster>().GetPool(type, eventType), SeedOfType(seedType));
}

Shared<DesignExploreBaseData> WorldLookups::GetExploreDungeon(int type, int eventType, int seedType) {
    return Util::PickWeighted(TableOf<DesignExploreDungeon>().GetPool(type, eventType), SeedOfType(seedType));
}

Shared<DesignExploreBaseData> WorldLookups::GetExploreSpecialDungeon(int type, int eventType, int seedType) {
    return Util::PickWeighted(TableOf<DesignExploreSpecialDungeon>().GetPool(type, eventType), SeedOfType(seedType));
}

// The stored map keeps the order in which its entries were added, so a sorted copy is returned. An
// unknown id is logged and gives an empty map.
OrderedMap<int, Shared<DesignWorldData>> WorldLookups::GetExploreItemFromItemIdToWorldList(int itemId) {
    return SortedByKey(FindOrLog(TableOf<DesignExploreItem>()._dicFromIdToWorldList, itemId));
}

// Narrows the sorted result of the one-argument overload, which also logs an unknown id.
OrderedMap<int, Shared<DesignWorldData>> WorldLookups::GetExploreItemFromItemIdToWorldList(int itemId,
                                                                                           bool isDetailSearch) {
    return AreasOfSearch(GetExploreItemFromItemIdToWorldList(itemId), TableOf<DesignExploreItem>(), itemId,
                         isDetailSearch);
}

OrderedMap<int, Shared<DesignWorldData>> WorldLookups::GetExploreMonsterFromMonsterIdToWorldList(int monsterId) {
    return SortedByKey(FindOrLog(TableOf<DesignExploreMonster>()._dicFromIdToWorldList, monsterId));
}

OrderedMap<int, Shared<DesignWorldData>> WorldLookups::GetExploreMonsterFromMonsterIdToWorldList(int monsterId,
                                                                                                 bool isDetailSearch) {
    return AreasOfSearch(GetExploreMonsterFromMonsterIdToWorldList(monsterId), TableOf<DesignExploreMonster>(),
                         monsterId, isDetailSearch);
}

OrderedMap<int, Shared<DesignWorldData>> WorldLookups::GetExploreDungeonFromDungeonIdToWorldList(int dungeonId) {
    return SortedByKey(FindOrLog(TableOf<DesignExploreDungeon>()._dicFromIdToWorldList, dungeonId));
}

OrderedMap<int, Shared<DesignWorldData>> WorldLookups::GetExploreDungeonFromDungeonIdToWorldList(int dungeonId,
                                                                                                 bool isDetailSearch) {
    return AreasOfSearch(GetExploreDungeonFromDungeonIdToWorldList(dungeonId), TableOf<DesignExploreDungeon>(),
                         dungeonId, isDetailSearch);
}

OrderedMap<int, Shared<DesignWorldData>> WorldLookups::GetExploreSpecialDungeonFromDungeonIdToWorldList(int dungeonId) {
    return SortedByKey(FindOrLog(TableOf<DesignExploreSpecialDungeon>()._dicFromIdToWorldList, dungeonId));
}

// `FindOrLog` deduces the key type from the index alone, so the 8-bit day converts to it without a
// cast.
Shared<DesignRumorScheduleData> WorldLookups::getRumorSchedule(std::uint8_t day) {
    return FindOrLog(TableOf<DesignRumorSchedule>()._dicDesignRumorSchedule, day);
}

Shared<DesignRumorData> WorldLookups::getRumor(int idx) {
    return FindOrLog(TableOf<DesignRumor>()._dicDesignRumor, idx);
}

// Both pointers are dereferenced without a test, so the caller must pass a schedule and an area
// that exist; `getRumorSchedule` and `GetWorld` can return empty ones. The result follows the
// order of the schedule's list, and an id listed twice gives its rumour twice.
List<Shared<DesignRumorData>> WorldLookups::getRumor(RumorType type,
                                                     const Shared<DesignRumorScheduleData>& rumorSchedule,
                                                     const Shared<DesignWorldData>& designWorld) {
    List<Shared<DesignRumorData>> rumors;
    for (const int id : rumorSchedule->_rumorList) {
        const auto rumor = getRumor(id);
        // The pointer test has to come first, because an id without a row yields an empty pointer.
        if (rumor && rumor->_type == type && rumor->Concerns(*designWorld)) rumors.Add(rumor);
    }
    return rumors;
}
