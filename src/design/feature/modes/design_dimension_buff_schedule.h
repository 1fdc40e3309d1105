#pragma once

#include "design/table.h"

/// A period in which one buff group strengthens the season tower's defenders.
struct DesignDimensionBuffScheduleData {
    int _id = 0;
    DateTime _startDate;
    DateTime _endDate;
    int _buffGroup = 0;
};

class DesignDimensionBuffSchedule : public Table<DesignDimensionBuffScheduleData> {
public:
    /// The current period, or none.
    Row FindBuffSchedule() const;

    Index<> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
