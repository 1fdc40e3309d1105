/*
 * Describes the rumours of a day and the table that finds them by date.
 */
#pragma once

#include "design/table.h"

/// The rumours of one day.
struct DesignRumorScheduleData {
    std::uint8_t _date = 0;
    // Ids of `DesignRumor` rows.
    List<int> _rumorList;
};

class DesignRumorSchedule : public Table<DesignRumorScheduleData> {
public:
    Index<> _dicDesignRumorSchedule;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
