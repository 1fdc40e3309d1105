#pragma once

#include "design/table.h"

/// A group of the story book, with the tab that holds it.
struct DesignScenarioTapData {
    int _id = 0;
    int _tabName = 0;
    int _group = 0;
    int _groupName = 0;
};

class DesignScenarioTap : public Table<DesignScenarioTapData> {
private:
    void ReadRow(const RowReader& node, Data& row) override;
};
