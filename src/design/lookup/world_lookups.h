/*
 * Offers static lookups for areas, the finds of exploration and the day's rumours. A typical
 * exploration asks for an area's explore type and seed type, then passes both to one of the draws
 * together with an event type. The `SameType` functions list a pool without drawing, and the
 * `ToWorldList` functions go the other way, from a find to its areas. Missing rows come back as
 * empty pointers or containers, so single rows need a test before use.
 */
#pragma once

#include "design/feature/world/world_kinds.h"
#include "platform/runtime/runtime.h"

struct DesignExploreBaseData;
struct DesignRumorData;
struct DesignRumorScheduleData;
struct DesignWorldData;
struct DesignWorldGroupData;
struct DesignWorldTileData;
struct DesignWorldTypeData;

/// The registry's lookups for the home map, exploration and rumours.
class WorldLookups {
public:
    static Shared<DesignWorldData> GetWorld(int worldID);
    // This map includes the home town, so its size is one more than `GetWorldCount`.
    static const OrderedMap<int, Shared<DesignWorldData>>& GetWorld();
    /// The home town does not count.
    static int GetWorldCount();
    // Refers to a list held by the table; copy it before changing anything.
    static const List<Shared<DesignWorldData>>& GetWorldListSameGroup(int group);
    static Shared<DesignWorldTypeData> GetWorldType(int type);
    static Shared<DesignWorldGroupData> GetWorldGroup(int group);
    static Shared<DesignWorldTileData> GetWorldTile(int id);
    /// Whether the home town or one of `listWorld` opens an area.
    static bool IsExploreAble(int worldId, const List<int>& listWorld = {});

    // Gives 0 for an unknown area, which a caller cannot tell apart from a stored type of 0.
    static int GetWorldRandomExploreType(int worldID);
    /// Which of a find's weights applies.
    static int GetWorldRandomExploreSeedType(int worldID, int intimacy, int stability, bool isGroupStability);
    // True as soon as one row of the order table contains the type.
    static bool IsExploreResultOrder(int orderType);
    static bool CheckMonsterFallenEvent(int monsterId);
    static bool CheckDungeonFallenEvent(int dungeonID);

    // The finds of a pool, for the detail search (`isGroupStability`) or the normal one.
    static List<Shared<DesignExploreBaseData>> GetExploreItemSameType(int type, int eventType, bool isGroupStability,
                                                                      eCampGrade campGrade = eCampGrade::None);
    static List<Shared<DesignExploreBaseData>> GetExploreMonsterSameType(int type, int eventType,
                                                                         bool isGroupStability);
    static List<Shared<DesignExploreBaseData>> GetExploreDungeonSameType(int type, int eventType,
                                                                         bool isGroupStability);
    // Takes no search flag, because this pool is returned whole.
    static List<Shared<DesignExploreBaseData>> GetExploreSpecialDungeonSameType(int type, int eventType);

    // Draws by weight.
    static List<Shared<DesignExploreBaseData>> GetExploreItem(int type, int eventType, int count, int seedType);
    // Weighs finds by camp grade, so no seed type is needed.
    static List<Shared<DesignExploreBaseData>> GetExploreItemCamp(int type, int eventType, int count,
                                                                  eCampGrade campGrade);
    // These three draw a single find from the unfiltered pool, so a find's weight under `seedType`
    // is what keeps it in or out of reach.
    static Shared<DesignExploreBaseData> GetExploreMonster(int type, int eventType, int seedType);
    static Shared<DesignExploreBaseData> GetExploreDungeon(int type, int eventType, int seedType);
    static Shared<DesignExploreBaseData> GetExploreSpecialDungeon(int type, int eventType, int seedType);

    // The areas where something can be found, by rising id.
    static OrderedMap<int, Shared<DesignWorldData>> GetExploreItemFromItemIdToWorldList(int itemId);
    // The flag narrows the areas to those whose regular-event pool holds the item for that kind of
    // search. The result can therefore be empty although the overload without the flag lists
    // areas.
    static OrderedMap<int, Shared<DesignWorldData>> GetExploreItemFromItemIdToWorldList(int itemId,
                                                                                        bool isDetailSearch);
    static OrderedMap<int, Shared<DesignWorldData>> GetExploreMonsterFromMonsterIdToWorldList(int monsterId);
    // Keeps the order by id, as the areas are filtered after sorting.
    static OrderedMap<int, Shared<DesignWorldData>> GetExploreMonsterFromMonsterIdToWorldList(int monsterId,
                                                                                              bool isDetailSearch);
    static OrderedMap<int, Shared<DesignWorldData>> GetExploreDungeonFromDungeonIdToWorldList(int dungeonId);
    static OrderedMap<int, Shared<DesignWorldData>> GetExploreDungeonFromDungeonIdToWorldList(int dungeonId,
                                                                                              bool isDetailSearch);
    static OrderedMap<int, Shared<DesignWorldData>> GetExploreSpecialDungeonFromDungeonIdToWorldList(int dungeonId);

    // Test the result before handing it to the three-argument `getRumor`, which reads the
    // schedule's list directly.
    static Shared<DesignRumorScheduleData> getRumorSchedule(std::uint8_t day);
    static Shared<DesignRumorData> getRumor(int idx);
    /// The day's rumours of one type that concern an area.
    static List<Shared<DesignRumorData>> getRumor(RumorType type, const Shared<DesignRumorScheduleData>& rumorSchedule,
                                                  const Shared<DesignWorldData>& designWorld);
};
