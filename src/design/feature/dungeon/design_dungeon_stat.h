#pragma once

#include "design/feature/dungeon/dungeon_kinds.h"
#include "design/table.h"

/// A step in the star rating of a dungeon value.
struct DesignDungeonStatData {
    using StatType = DungeonStatType;

    int _index = 0;
    StatType _statType{};
    /// In half stars.
    int _star = 0;
    /// The lowest value that earns the rating.
    int _value = 0;
};

class DesignDungeonStat : public Table<DesignDungeonStatData> {
public:
    Groups<Data::StatType> _dicDesignDungeonStat;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
