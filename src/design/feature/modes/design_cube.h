/*
 * Declares a weekday cube level on top of the shared CubeStage fields, and its table with lookups
 * by id and by item.
 */
#pragma once

#include "design/feature/modes/cube_stage.h"
#include "design/table.h"
#include "design/table_carry_over.h"

/// One level of a weekday's cube.
struct DesignCubeData : CubeStage {
    /// Sunday is 0.
    int _dayOfWeek = 0;
    OrderedMap<int, int> _firstRewardList;

    static std::string GetCubeMarkName(int dayOfWeek);
};

class DesignCube : public Table<DesignCubeData> {
public:
    // Read from TableCarryOver rather than from the rows, so it can exceed the highest level in
    // the rows now loaded.
    std::int16_t cubeMaxLevel() const { return TableCarryOver::Instance()._cubeMaxLevel; }

    Index<> _dicDesignCube;
    Nested<> _dicDesignCubeFromItemIdToCubeList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
