/*
 * Gathers several elements into one record for each union. AppendRow reads the level's value and
 * cost from each element, but takes the bonus description from the union's first element only.
 */
#include "design/feature/guild/design_union_level.h"

REGISTER_TABLE(DesignUnionLevel);

namespace {

Shared<DesignUnionLevelData> ReadUnionBonus(const RowReader& node) {
    const auto row = MakeShared<DesignUnionLevelData>();
    row->_id = node.Ref("id", "DesignUnion");
    row->_formatType = node.Int("formatType");
    row->_functionType = node.Enum<DesignUnionLevelData::FunctionType>("functionType");
    row->_description = node.TextId("description");
    // Negative conditions become 0, the value for no condition.
    row->_functionCondition = std::max(0, node.Int("functionCondition"));
    return row;
}

}  // namespace

void DesignUnionLevel::AppendRow(const RowReader& node) {
    const auto invest = MakeShared<Data::DesignInvest>();
    invest->_id = node.Int("id");
    invest->_level = node.Int("level");
    invest->_functionValue = node.Int("functionValue");
    invest->_needItemList = node.Amounts("needItemType", "needItemValue", Repeats::Replace, "DesignItem");

    // The reference points into the map, so filling it below stores the new record there. Elements
    // for union 3 at levels 1 and 2 give one record with two investments.
    Shared<Data>& row = _dicDesignUnionLevel.GetOrAdd(invest->_id);
    if (!row) row = ReadUnionBonus(node);
    row->_InvestList.Add(invest->_level, invest);
}
