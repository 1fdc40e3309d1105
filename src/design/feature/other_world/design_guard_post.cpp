#include "design/feature/other_world/design_guard_post.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignGuardPost);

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
    std::tie(row._exploreFort, row._exploreFortSeed) = PairedInts(node, "exploreFort", "exploreFortSeed", "DesignFort");
    std::tie(row._exploreEssensProduction, row._exploreEssensProductionSeed) =
        PairedInts(node, "exploreEssensProduction", "exploreEssensProductionSeed");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignGuardPost::IndexRow(const Row& row) {
    _designGuardPostList.Add(row->_id, row);
    _designGuardPostListFromItemIdToGuardPostList.GetOrAdd(row->_rewardItemType).TryAdd(row->_id, row);
}
