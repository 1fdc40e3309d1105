/*
 * Declares static lookups without state of their own: each call reads the tables as they are
 * loaded at that moment.
 */
#pragma once

#include "platform/runtime/runtime.h"

// Declarations are enough here, as the types appear only inside Shared and containers; code that
// reads a row's fields needs the header that defines it.
struct DesignCityData;
struct DesignFortData;
struct DesignGuardPostData;
struct DesignGuardPostLevelData;
struct DesignGuardPostTypeData;
struct DesignOtherWorldData;
struct DesignOtherWorldTileData;

/// The registry's lookups for the other world.
class OtherWorldLookups {
public:
    static Shared<DesignOtherWorldData> getOtherWorld(int id);
    static List<Shared<DesignOtherWorldData>> getOtherWorldList();
    static int getOtherWorldCount();
    static Shared<DesignOtherWorldTileData> getOtherWorldTile(int id);
    // Refers to the table's own list, unlike getOtherWorldList, which returns a copy.
    static const List<Shared<DesignOtherWorldTileData>>& getOtherWorldTileList(int worldId);
    static Shared<DesignCityData> getCity(int id);

    static Shared<DesignGuardPostData> getGuardPost(int id);
    static Shared<DesignGuardPostLevelData> getGuardPost(int id, std::int16_t level);
    static Shared<DesignGuardPostTypeData> getGuardPostType(int id);
    /// The text ids of the names of the worlds whose guard posts give an item.
    static List<int> getGuardPostFromItemIdToWorldNameList(int id);

    static Shared<DesignFortData> getFort(int id);
    // Gives the same answer as getFort.
    static Shared<DesignFortData> getDesignFort(int id);
    static const OrderedMap<int, Shared<DesignFortData>>& getFortFromItemIdToFortList(int itemId);
    static const OrderedMap<int, Shared<DesignFortData>>& getFortFromMonsterIdToFortList(int monsterId);
};
