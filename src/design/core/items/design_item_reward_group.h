#pragma once

#include "design/table.h"

/// One possible content of a random-reward item.
struct DesignItemRewardGroupData {
    int _groupId = 0;
    int _itemId = 0;
    int _itemValue = 0;
    int _itemSeed = 0;
    /// The entry may be shown as a decoy in the sliding reveal.
    bool _fakeFlag = false;
};

class DesignItemRewardGroup : public Table<DesignItemRewardGroupData> {
public:
    const Rows& Get(int groupId) const { return FindOrLog(_dicWithGroup, groupId); }
    Row GetFirst(int groupId) const;
    /// Fills a sliding reveal of `count` places around the won item: up to four decoys, and the other entries shown.
    void Get(int groupId, int count, int rewardItemId, Rows& fakes, Rows& others) const;

    Groups<> _dicWithGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
