#pragma once

#include "design/table.h"

/// A time in which a group of event monsters appears.
struct DesignMonsterEventData {
    int _id = 0;
    int _eventGroup = 0;
    DateTime _startDate;
    DateTime _endDate;
};

class DesignMonsterEvent : public Table<DesignMonsterEventData> {
private:
    void ReadRow(const RowReader& node, Data& row) override;
};
