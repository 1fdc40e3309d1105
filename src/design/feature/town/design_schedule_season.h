/*
 * Declares the table of seasons, a plain list with a text id for the name and the icon's location,
 * found by id.
 */
#pragma once

#include "design/table.h"

/// A season of the turn clock.
struct DesignScheduleSeasonData {
    int _index = 0;
    int _name = 0;
    std::string _iconFolder;
    std::string _iconAtlas;
    std::string _icon;
};

class DesignScheduleSeason : public Table<DesignScheduleSeasonData> {
public:
    Index<> _dicDesignScheduleSeason;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
