/*
 * Loads the nodes of the development tree and computes their bonuses. Each row names its
 * prerequisites, and indexing turns those links round so that a prerequisite leads to what it
 * opens.
 */
#include "design/core/heroes/domain/design_industry.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignIndustry);

void DesignIndustry::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._backFolder = node.Text("backgroundFolder");
    row._backAtlas = node.Text("backgroundAtlas");
    row._backImage = node.Text("backgroundImage");
    row._openIndustryList = StrictInts(node, "openIndustry");
    row._needIndustryPoint = node.Int("needIndustryPoint");
    row._maxLevel = node.Int("maxLevel");
    // The reference names the type column because one promotion type spans several rows, one for
    // each level.
    row._promotionType = node.Ref("promotionType", "DesignIndustryPromotion.type");
    row._formatType = node.Int("formatType");
    row._functionType = node.Enum<Data::FunctionType>("functionType");
    row._functionCondition = StrictInts(node, "functionCondition");
    row._functionValue = node.Int("functionValue");
    row._functionPlus = node.Int("functionPlus");
    row._desc = node.TextId("description");
    row._levelDesc = node.TextId("levelDescription");
}

void DesignIndustry::IndexRow(const Row& row) {
    _dicDesignIndustry.Add(row->_index, row);
    for (const int prerequisite : row->_openIndustryList) {
        List<int>& opened = _industryOpenList.GetOrAdd(prerequisite);
        // A prerequisite listed twice in one row still opens the industry once.
        if (!opened.Contains(row->_index)) opened.push_back(row->_index);
    }
}

Decimal DesignIndustryData::GetIndustryFunctionValue(std::uint8_t level, bool isDetailInfo) const {
    constexpr int kRaisesByShare = 1;
    constexpr int kLowersByShare = 2;
    // Level 1 gives the base value, and each further level adds one `_functionPlus`.
    const Decimal value = _functionValue + _functionPlus * (level - 1);
    if (_formatType != kRaisesByShare && _formatType != kLowersByShare) return value;
    // Shares are stored around 10000: with base 10500, plus 100 and format 1, level 3 gives 10700,
    // so 7 in detail and 0.07 otherwise.
    const Decimal percent = (_formatType == kRaisesByShare ? value - 10000_m : 10000_m - value) * 0.01_m;
    return isDetailInfo ? percent : percent * 0.01_m;
}
