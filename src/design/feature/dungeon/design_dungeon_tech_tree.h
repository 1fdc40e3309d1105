#pragma once

#include "platform/runtime/runtime.h"

/// The remodel tree of one dungeon type, built from the dungeon rows.
struct DesignDungeonTechTreeData {
    static constexpr int kPositions = 15;

    int _type = 0;
    /// Tree position to dungeon id; 0 marks an empty position.
    OrderedMap<int, int> _positionList;

    /// Adds the positions that no dungeon takes.
    void Normalize() {
        for (int position = 1; position <= kPositions; ++position) _positionList.TryAdd(position, 0);
    }
};
