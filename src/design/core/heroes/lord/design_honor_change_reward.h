#pragma once

#include "design/table.h"

/// The reward for an old honour total from `_prevPoint` up to, but not including, `_OldHonorPoint`.
struct DesignHonorChangeRewardData {
    int _honorID = 0;
    int _OldHonorPoint = 0;
    int _prevPoint = 0;
    int _addIndustry = 0;
    List<int> _rewardType;
    List<int> _rewardValue;
    int _mailId = 0;
};

class DesignHonorChangeReward : public Table<DesignHonorChangeRewardData> {
public:
    Index<> _dicDesignHonorChangeReward;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
