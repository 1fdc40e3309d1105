#include "design/feature/modes/design_dimension_advantage.h"

REGISTER_TABLE(DesignDimensionAdvantage);

void DesignDimensionAdvantage::ReadRow(const RowReader& node, Data& row) {
    row._count = node.Int("id");
    row._skillID = node.Ref("skill", "DesignSkill");
}

void DesignDimensionAdvantage::IndexRow(const Row& row) {
    _dicDesignDimensionAdvantage.Add(row->_count, row);
    // The largest count of every load of the run: never lowered.
    std::int16_t& largest = TableCarryOver::Instance()._lastDiemnsionAdvantageFailCount;
    if (row->_count > largest) largest = static_cast<std::int16_t>(row->_count);
}
