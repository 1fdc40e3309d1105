#pragma once

#include "design/table.h"

/// The time, both ends included, in which a group of boxes is offered.
struct DesignRandomboxEventData {
    int _id = 0;
    DateTime _startDate;
    DateTime _endDate;
    /// 0: each box opens once; 1: once a day.
    int _resetType = 0;
};

class DesignRandomboxEvent : public Table<DesignRandomboxEventData> {
public:
    const Row& Get(int id) const { return FindOrLog(_randomboxEventList, id); }

    Index<> _randomboxEventList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
