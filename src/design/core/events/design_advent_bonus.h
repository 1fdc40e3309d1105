#pragma once

#include "design/table.h"

struct DesignAdventBonusData {
    int _enchant = 0;
    int _characterJobGrade = 0;
    int _bonusBalance = 0;
};

/// The bonus of a period event's chosen heroes.
class DesignAdventBonus : public Table<DesignAdventBonusData> {
public:
    /// The levels run from 0 without gaps.
    int GetMaxEnchant() const { return _dicAdventBonus.Count() - 1; }

    /// Enchant level to job grade to row.
    Nested<> _dicAdventBonus;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
