#pragma once

#include "design/table.h"

struct DesignGuardPostData {
    int _id = 0;
    int _name = 0;
    int _guardPostType = 0;
    List<int> _groupTileList;
    List<int> _exploreTileList;
    int _needExplorePoint = 0;
    int _needExploreStat = 0;
    int _rewardItemType = 0;
    int _rewardItemValue = 0;
    int _rewardMax = 0;
    int _exploreCountMax = 0;
    /// The thresholds of the rates: mobility for exploring, luck for tiles and sanctums, search for fortresses.
    int _exploreStat = 0;
    int _tileOpenStat = 0;
    int _exploreFortStat = 0;
    int _exploreEssensProductionStat = 0;
    List<int> _exploreBonusJob;
    List<int> _openTile;
    List<int> _exploreFort;
    List<int> _exploreFortSeed;
    List<int> _exploreEssensProduction;
    List<int> _exploreEssensProductionSeed;
    std::string _folder;
    std::string _atlas;
    std::string _image;

    bool isBonusJob(int jobId) const { return _exploreBonusJob.Contains(jobId); }
};

/// The guard posts, from which heroes explore the tiles around.
class DesignGuardPost : public Table<DesignGuardPostData> {
public:
    Index<> _designGuardPostList;
    Nested<> _designGuardPostListFromItemIdToGuardPostList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
