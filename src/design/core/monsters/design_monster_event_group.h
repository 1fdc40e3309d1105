#pragma once

#include "design/table.h"

/// A monster of an event group.
struct DesignMonsterEventGroupData {
    int _id = 0;
    int _group = 0;
    std::int16_t _monsterGrade = 0;
    /// The chance in ten-thousandths.
    int _seed = 0;
    int _monsterId = 0;
};

class DesignMonsterEventGroup : public Table<DesignMonsterEventGroupData> {
private:
    void ReadRow(const RowReader& node, Data& row) override;
};
