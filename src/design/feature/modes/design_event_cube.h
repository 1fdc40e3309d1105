/*
 * Declares an event cube level and its table. The dates sit on the first level alone, so whether
 * the event runs is a question for the table, not for an arbitrary level's row.
 */
#pragma once

#include "design/feature/modes/cube_stage.h"
#include "design/table.h"
#include "design/table_carry_over.h"
#include "platform/runtime/color.h"

/// One level of the event cube.
struct DesignEventCubeData : CubeStage {
    int _needItemType = 0;
    int _levelName = 0;
    Color _levelColor;
    // Only the first level carries the dates.
    DateTime _startDate;
    DateTime _endDate;
    int _scenarioBefore = 0;
    int _scenarioAfter = 0;
    int _winRewardType = 0;
    int _winRewardValue = 0;
    /// Hero id to bonus.
    OrderedMap<int, int> _winRewardCharacter;

    bool IsEvent() const;
};

class DesignEventCube : public Table<DesignEventCubeData> {
public:
    bool IsEvent() const {
        // One row within its dates is enough, which lets the dated first level answer for the
        // whole cube.
        return _rows.Any([](const Row& row) { return row->IsEvent(); });
    }
    std::int16_t eventCubeMaxLevel() const { return TableCarryOver::Instance()._eventCubeMaxLevel; }

    Index<> _dicDesignEventCube;
    // Item id to level id to level.
    Nested<> _dicDesignCubeFromItemIdToEventCubeList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
