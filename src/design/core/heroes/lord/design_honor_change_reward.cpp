/*
 * Loads rewards for old honour totals, keyed by honour id.
 */
#include "design/core/heroes/lord/design_honor_change_reward.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignHonorChangeReward);

void DesignHonorChangeReward::ReadRow(const RowReader& node, Data& row) {
    row._honorID = node.Int("honorId");
    row._OldHonorPoint = node.Int("OldHonorPoint");
    // The lower bound is the upper bound of the row read before, and 0 for the first, so rows must
    // ascend by `OldHonorPoint`.
    row._prevPoint = _rows.empty() ? 0 : _rows.back()->_OldHonorPoint;
    row._addIndustry = node.Int("addIndustry");
    std::tie(row._rewardType, row._rewardValue) = PairedInts(node, "rewardType", "rewardValue", "DesignItem");
    row._mailId = node.Int("mailId");
}

void DesignHonorChangeReward::IndexRow(const Row& row) { _dicDesignHonorChangeReward.Add(row->_honorID, row); }
