/*
 * Loads the lord's honour levels and answers questions about point totals. Each row starts where
 * the row before it ended, so the rows must come in ascending order of points. GetByPoint picks
 * the level of a total, and the row's own methods then measure progress inside it or build its
 * display name.
 */
#include "design/core/heroes/lord/design_honor.h"

#include "design/core/column_lists.h"
#include "design/table_manager.h"

REGISTER_TABLE(DesignHonor);

namespace {

void ReadCampSearchRange(const RowReader& node, DesignHonorData& row) {
    const List<std::string> bounds = node.Texts("campSearchRange");
    // Unless there are exactly two bounds, both stay at 0.
    if (bounds.Count() != 2) return;
    row._campSearchRangeDown = ParseInt(bounds[0]);
    row._campSearchRangeUp = ParseInt(bounds[1]);
}

}  // namespace

void DesignHonor::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._point = node.Int("point");
    // The last stored row is the preceding level. Points of 100 and then 300 give one level for 0
    // to 99 and the next for 100 to 299.
    row._prevPoint = _rows.empty() ? 0 : _rows.back()->_point;
    row._honorLevel = node.Byte("honorLevel");
    row._subHonorLevel = node.Byte("subHonorLevel");
    row._name = node.TextId("name");
    row._subName = node.TextId("subName");
    row._honorVestiture = node.Int("honorVestiture");
    row._rewardItemList = node.Amounts("rewardItemType", "rewardItemValue", Repeats::Add, "DesignItem");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._getIndustryPoint = node.Int("getIndustryPoint");
    row._worldExplorePrice = node.Int("worldExplorePrice");
    std::tie(row._worldExploreDownPoint, row._worldExploreUpPoint) =
        PairedInts(node, "worldExploreDownPoint", "worldExploreUpPoint");
    ReadCampSearchRange(node, row);
    row._maxExplore = node.Int("maxExplore");
    row._maxDungeon = node.Int("maxDungeon");
    row._maxEssence = node.Int("maxEssenceProduction");
    row._maxFriend = node.Int("maxFriend");
    row._cardFolder = node.Text("cardFolder");
    row._cardAtlas = node.Text("cardAtlas");
    row._cardImage = node.Text("cardImage");
    row._backFolder = node.Text("backFolder");
    row._backAtlas = node.Text("backAtlas");
    row._backImage = node.Text("backImage");
    row._maxCamp = node.Short("maxCamp");
    row._downFriendRecommend = node.Int("downFriendRecommend");
    row._upFriendRecommend = node.Int("upFriendRecommend");
}

void DesignHonor::IndexRow(const Row& row) { _dicDesignHonor.Add(row->_index, row); }

DesignHonor::Row DesignHonor::GetByPoint(int point) const {
    const Row level = FirstRow(_rows, [&](const Data& row) { return row._prevPoint <= point && point < row._point; });
    // The fallback uses the row count as an id, which finds the top level only while ids run from
    // 1 without gaps.
    return level ? level : FindOrLog(_dicDesignHonor, _rows.Count());
}

void DesignHonorData::GetExpValue(int point, int& curValue, int& maxValue) const {
    // In a level from 100 to 300, a total of 150 gives 50 of 200. The current value is not capped
    // at the width, so 350 gives 250 of 200.
    curValue = std::max(0, point - _prevPoint);
    maxValue = std::max(0, _point - _prevPoint);
}

float DesignHonorData::GetExpValue(int point) const {
    int current = 0;
    int width = 0;
    GetExpValue(point, current, width);
    // The test avoids a division by zero. In that same level 150 gives 0.25, and a total past the
    // end gives more than 1.
    return width > 0 ? static_cast<float>(current) / static_cast<float>(width) : 1.0f;
}

std::string DesignHonorData::GetFullName() const {
    // Both text ids are looked up at each call, so the string table must be loaded first.
    return Format("{0} {1}", Tables().String(_name), Tables().String(_subName));
}
