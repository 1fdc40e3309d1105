/*
 * Loads the library's books and answers questions about their rewards and stages. Items and stages
 * are held as ids and looked up through the table manager, so the stage counts are worked out anew
 * on each call.
 */
#include "design/feature/modes/design_library.h"

#include "design/core/column_lists.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/table_manager.h"

REGISTER_TABLE(DesignLibrary);

void DesignLibrary::ReadRow(const RowReader& node, Data& row) {
    row._libraryId = node.Int("id");
    row._needItemType = node.Ref("needItemType", "DesignItem");
    row._bookName = node.TextId("bookName");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._clearRewardType = StrictInts(node, "clearRewardType");
    // A book without clear rewards skips the amounts altogether. Once a type is given, an empty
    // amount column stops the load with an error.
    if (!row._clearRewardType.empty()) {
        row._clearRewardValue = StrictInts(node, "clearRewardValue");
        if (row._clearRewardValue.empty()) throw Error("clearRewardValue is missing");
    }
    row._openLibraryId = node.Int("openLibrary");
    row._startDate = node.Date("startDate");
    row._endDate = node.Date("endDate");
    row._order = node.Short("order");
}

void DesignLibrary::IndexRow(const Row& row) { _dicDesignLibrary.Add(row->_libraryId, row); }

Shared<DesignItemData> DesignLibraryData::GetNeedItem() const { return Tables().GetDesignItem(_needItemType); }

List<Shared<DesignLibraryStageData>> DesignLibraryData::GetLibraryStageList() const {
    return Tables().GetLibraryStageList(_libraryId);
}

Shared<DesignLibraryStageData> DesignLibraryData::GetLibraryStage(int stageId) const {
    // The stage id alone decides. _libraryId is not compared, so the result isn't limited to this
    // book.
    return Tables().GetLibraryStage(stageId);
}

OrderedMap<int, int> DesignLibraryData::GetClearReward() const {
    OrderedMap<int, int> reward;
    // Types and amounts pair up by position, and a surplus in the longer list is ignored. Repeated
    // items add up: types 10, 10, 20 with amounts 5, 3, 1 give 8 of item 10 and 1 of item 20.
    for (int i = 0; i < std::min(_clearRewardType.Count(), _clearRewardValue.Count()); ++i)
        reward.GetOrAdd(_clearRewardType[i]) += _clearRewardValue[i];
    return reward;
}

int DesignLibraryData::GetRegularCount() const {
    return GetLibraryStageList().CountIf([](const auto& stage) { return stage->_isRegular; });
}

int DesignLibraryData::GetEventCount() const {
    // The exact complement of GetRegularCount, so the two add up to the number of stages.
    return GetLibraryStageList().CountIf([](const auto& stage) { return !stage->_isRegular; });
}
