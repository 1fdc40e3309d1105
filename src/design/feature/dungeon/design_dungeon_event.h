#pragma once

#include "design/table.h"

/// A timed event that can befall a dungeon in one state.
struct DesignDungeonEventData {
    int _index = 0;
    std::uint8_t _type = 0;
    std::uint8_t _dungeonState = 0;
    int _actionValue = 0;
    int _time = 0;
};

class DesignDungeonEvent : public Table<DesignDungeonEventData> {
public:
    Index<> _dicDesignDungeonEvent;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
