#pragma once

#include "design/table.h"

/// A box of the event-box screen.
struct DesignRandomboxData {
    struct RandomItem {
        int _itemId = 0;
        int _itemCount = 0;
        int _seed = 0;
    };

    int _id = 0;
    int _groupId = 0;
    int _coolTime = 0;
    OrderedMap<int, int> _needItemList;
    /// How many entries one opening draws.
    int _rewardCount = 0;
    List<RandomItem> _randomItemList;
    int _openMoonstone = 0;
};

class DesignRandombox : public Table<DesignRandomboxData> {
public:
    const Row& Get(int id) const { return FindOrLog(_randomboxList, id); }

    /// Only the boxes that have both an item cost and contents, whether or not they also open for cash.
    Index<> _randomboxList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
