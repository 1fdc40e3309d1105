/*
 * Loads the guard posts and indexes them by id and by the item they give. The fortress and
 * production lists each run parallel to a list of seeds; a pair leaves ReadRow either equal in
 * length or empty, so one position is valid in both of its lists.
 */
#include "design/feature/other_world/design_guard_post.h"

REGISTER_TABLE(DesignGuardPost);

namespace {

// Each list is read whole before the two are compared, so that a piece that is no integer fails the table even in a
// row whose lists differ in length, which then finds nothing.
void EmptyUnlessPaired(List<int>& sites, List<int>& seeds) {
    // Two empty lists count as paired. With 3 sites and 2 seeds both lists are emptied, not cut
    // down to the 2 that match.
    if (sites.Count() == seeds.Count()) return;
    sites.clear();
    seeds.clear();
}

}  // namespace

void DesignGuardPost::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._guardPostType = node.Ref("guardPostType", "DesignGuardPostType");
    row._groupTileList = node.Refs("groupTile", "DesignOtherWorldTile.tileId");
    row._exploreTileList = node.Refs("exploreTile", "DesignOtherWorldTile.tileId");
    row._needExplorePoint = node.Int("needExplorePoint");
    row._needExploreStat = node.Int("needExploreStat");
    row._rewardItemType = node.Ref("rewardItemType", "DesignItem");
    row._rewardItemValue = node.Int("rewardItemValue");
    row._rewardMax = node.Int("rewardMax");
    row._exploreCountMax = node.Int("exploreCountMax");
    row._exploreStat = node.Int("exploreStat");
    row._tileOpenStat = node.Int("tileOpenStat");
    row._exploreFortStat = node.Int("exploreFortStat");
    row._exploreEssensProductionStat = node.Int("exploreEssensProductionStat");
    row._exploreBonusJob = node.Refs("exploreBonusJob", "DesignCharacterJob");
    row._openTile = node.Refs("openTile", "DesignOtherWorldTile.tileId");
    row._exploreFort = node.Refs("exploreFort", "DesignFort");
    row._exploreFortSeed = node.Ints("exploreFortSeed");
    // Has to come after both reads: placed between them, it would compare the fortresses with a
    // seed list not yet filled and clear them.
    EmptyUnlessPaired(row._exploreFort, row._exploreFortSeed);
    row._exploreEssensProduction = node.Ints("exploreEssensProduction");
    row._exploreEssensProductionSeed = node.Ints("exploreEssensProductionSeed");
    // Checked apart from the fortresses, so a mismatch in one pair leaves the other as it was.
    EmptyUnlessPaired(row._exploreEssensProduction, row._exploreEssensProductionSeed);
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignGuardPost::IndexRow(const Row& row) {
    _designGuardPostList.Add(row->_id, row);
    // Several posts may give the same item, so the inner key is the post's id. A post whose reward
    // item is 0 is filed as well, under 0.
    _designGuardPostListFromItemIdToGuardPostList.GetOrAdd(row->_rewardItemType).TryAdd(row->_id, row);
}
