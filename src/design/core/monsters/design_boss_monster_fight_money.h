#pragma once

#include "design/table.h"

/// What the gold price of a field boss is multiplied by at the n-th fight.
struct DesignBossMonsterFightMoneyData {
    int _count = 0;
    int _multiply = 0;
};

class DesignBossMonsterFightMoney : public Table<DesignBossMonsterFightMoneyData> {
public:
    Index<> _dicDesignBossMonsterFightMoney;
    /// The rows of the lowest and the highest count that any load of the run has read.
    Row first() const;
    Row last() const;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
