/*
 * Loads the guide entries: each row becomes a record with its texts, its popup and its item
 * reward, and is then indexed by its id.
 */
#include "design/core/messages/design_guide.h"

REGISTER_TABLE(DesignGuide);

void DesignGuide::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._type = node.Enum<Data::GuideType>("type");
    row._title = node.TextId("title");
    row._msg = node.TextId("msg");
    row._popup = node.Text("popup");
    row._rewardType = node.Ref("rewardType", "DesignItem");
    row._rewardCount = node.Int("rewardValue");
}

void DesignGuide::IndexRow(const Row& row) { _dicDesignGuide.Add(row->_id, row); }
