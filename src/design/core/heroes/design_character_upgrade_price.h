#pragma once

#include "design/table.h"

/// A hero level of one job grade.
struct DesignCharacterUpgradePriceData {
    int _index = 0;
    int _jobGrade = 0;
    int _level = 0;
    /// The gold that the next level costs.
    std::int64_t _upgradePrice = 0;
    /// The growth steps that a hero has at this level.
    int _growStat = 0;
};

class DesignCharacterUpgradePrice : public Table<DesignCharacterUpgradePriceData> {
public:
    Index<> _dicDesignCharacterUpgradePrice;
    /// By job grade, then level; every stat request comes here.
    Nested<> _byJobGradeAndLevel;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
