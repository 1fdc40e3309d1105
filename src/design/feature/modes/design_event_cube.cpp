/*
 * Loads the event cube's levels, with their label colour, scenarios and hero bonuses on top of the
 * shared stage columns. Indexing files a level by id and by reward item, and raises the highest
 * level kept in TableCarryOver.
 */
#include "design/feature/modes/design_event_cube.h"

#include "design/core/column_lists.h"
#include "design/feature/modes/time_window.h"

REGISTER_TABLE(DesignEventCube);

namespace {

Color ReadLevelColor(const RowReader& node) {
    const std::string text = node.Text("levelColor");
    // An empty cell means opaque white. It is handled before the channel count, which would
    // otherwise reject it.
    if (text.empty()) return {1, 1, 1, 1};
    const List<std::string> channels = node.Texts("levelColor");
    if (channels.Count() < 3) throw Error("levelColor needs red, green and blue");
    // The separate channels are joined with commas for the parser, so "255", "128" and "0" become
    // "255,128,0".
    return ParseRgb(Join(channels, ","));
}

}  // namespace

void DesignEventCube::ReadRow(const RowReader& node, Data& row) {
    row.ReadCubeStage(node, "effectRandomRewardItem");
    row._needItemType = node.Ref("needItemType", "DesignItem");
    row._levelName = node.TextId("levelTxt");
    row._levelColor = ReadLevelColor(node);
    // Needs _level, a CubeStage field, so ReadCubeStage has to run first. Rows of other levels
    // keep default-constructed dates.
    if (row._level == 1) {
        row._startDate = node.Date("startDate");
        row._endDate = node.Date("endDate");
    }
    row._scenarioBefore = node.Ref("sceinarioBeforBattle", "DesignScenario.scenarioGroup");
    row._scenarioAfter = node.Ref("sceinarioAfterWin", "DesignScenario.scenarioGroup");
    row._winRewardType = node.Int("winRewardType");
    row._winRewardValue = node.Int("winRewardValue");
    row._winRewardCharacter =
        node.Amounts("winRewardCharacter", "winRewardBonusValue", Repeats::Add, "DesignCharacter");
}

void DesignEventCube::IndexRow(const Row& row) {
    _dicDesignEventCube.Add(row->_id, row);
    // The largest level of every load of the run: never lowered.
    TableCarryOver::Instance()._eventCubeMaxLevel =
        std::max(TableCarryOver::Instance()._eventCubeMaxLevel, row->_level);
    // Only the fixed rewards are indexed. Random drops are left out, unlike in the weekday cube's
    // index.
    for (const int itemId : row->_rewardList.Keys())
        PutFirst(_dicDesignCubeFromItemIdToEventCubeList.GetOrAdd(itemId), row->_id, row);
}

bool DesignEventCubeData::IsEvent() const { return IsNowWithin(_startDate, _endDate); }
