#pragma once

#include "design/table.h"
#include "foundation/util.h"

/// A period that, while it lasts, replaces the dates of a tower or fragment event.
struct DesignScheduleDimensionData {
    int _id = 0;
    DateTime _startDate;
    DateTime _endDate;
    int _contentsId = 0;
};

class DesignScheduleDimension : public Table<DesignScheduleDimensionData> {
public:
    /// The current period of an event, or none.
    Row FindContentsId(int contentsId, DateTime now = Util::GetCurrentTime()) const;

    Index<> _dic;
    Groups<> _dicContents;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
