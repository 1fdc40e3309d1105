/*
 * Reads worlds, tiles, cities, guard posts and forts from their design tables, mostly by one key
 * in an index the table holds. Only the search for world names by item joins tables, going from
 * the item to guard posts, on to their tiles and from there to the worlds.
 */
#include "design/lookup/other_world_lookups.h"

#include "design/core/heroes/domain/design_city.h"
#include "design/feature/other_world/design_fort.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/feature/other_world/design_guard_post_level.h"
#include "design/feature/other_world/design_guard_post_type.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/other_world/design_other_world_tile.h"

Shared<DesignOtherWorldData> OtherWorldLookups::getOtherWorld(int id) {
    return FindOrLog(TableOf<DesignOtherWorld>()._dicDesignOtherWorldList, id);
}

// Returns a list of the caller's own, whose entries still point to the table's shared rows.
List<Shared<DesignOtherWorldData>> OtherWorldLookups::getOtherWorldList() { return TableOf<DesignOtherWorld>()._rows; }

int OtherWorldLookups::getOtherWorldCount() { return TableOf<DesignOtherWorld>()._rows.Count(); }

Shared<DesignOtherWorldTileData> OtherWorldLookups::getOtherWorldTile(int id) {
    return FindOrLog(TableOf<DesignOtherWorldTile>()._dicDesignOtherWorldTileList, id);
}

const List<Shared<DesignOtherWorldTileData>>& OtherWorldLookups::getOtherWorldTileList(int worldId) {
    return FindOrLog(TableOf<DesignOtherWorldTile>()._dicDesignOtherWorldTileListFromWorldId, worldId);
}

Shared<DesignCityData> OtherWorldLookups::getCity(int id) {
    return FindOrLog(TableOf<DesignCity>()._designCityList, id);
}

Shared<DesignGuardPostData> OtherWorldLookups::getGuardPost(int id) {
    return FindOrLog(TableOf<DesignGuardPost>()._designGuardPostList, id);
}

Shared<DesignGuardPostLevelData> OtherWorldLookups::getGuardPost(int id, std::int16_t level) {
    const auto& levels = FindOrNone(TableOf<DesignGuardPostLevel>()._designGuardPostLevelList, id);
    // A post without any levels gives nothing quietly. Only a post that has levels but lacks the
    // requested one is reported, under the post's id.
    if (!levels.empty() && !levels.Contains(level)) NoData(id);
    return levels.Get(level);
}

Shared<DesignGuardPostTypeData> OtherWorldLookups::getGuardPostType(int id) {
    return FindOrLog(TableOf<DesignGuardPostType>()._designGuardPostTypeList, id);
}

List<int> OtherWorldLookups::getGuardPostFromItemIdToWorldNameList(int id) {
    const auto& tilesByPost =
        TableOf<DesignOtherWorldTile>()._dicDesignOtherWorldTileListFromGuardPostIdToOtherWorldTileList;
    List<int> names;
    for (const auto& [postId, post] :
         FindOrNone(TableOf<DesignGuardPost>()._designGuardPostListFromItemIdToGuardPostList, id)) {
        for (const auto& [tileId, tile] : FindOrNone(tilesByPost, postId)) {
            const Shared<DesignOtherWorldData> world = getOtherWorld(tile->_otherWorldId);
            // Several posts and tiles can lead to one world, so a name is added once, in the order
            // first met. Names are compared, not world ids, so two worlds with the same _name give
            // one entry.
            if (world && !names.Contains(world->_name)) names.Add(world->_name);
        }
    }
    return names;
}

Shared<DesignFortData> OtherWorldLookups::getFort(int id) {
    return FindOrLog(TableOf<DesignFort>()._designFortList, id);
}

// Reads the same index as getFort, so a change to one must be made in both if they are to keep
// agreeing.
Shared<DesignFortData> OtherWorldLookups::getDesignFort(int id) {
    return FindOrLog(TableOf<DesignFort>()._designFortList, id);
}

const OrderedMap<int, Shared<DesignFortData>>& OtherWorldLookups::getFortFromItemIdToFortList(int itemId) {
    return FindOrLog(TableOf<DesignFort>()._designFortFromItemIdToFortList, itemId);
}

const OrderedMap<int, Shared<DesignFortData>>& OtherWorldLookups::getFortFromMonsterIdToFortList(int monsterId) {
    return FindOrLog(TableOf<DesignFort>()._designFortFromMonsterIdToFortList, monsterId);
}
