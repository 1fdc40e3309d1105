#pragma once

#include "design/feature/essence/find_odds.h"
#include "design/table.h"

/// An essence that one player occupies and runs.
struct DesignEssenceProductionData : FindOdds {
    int _id = 0;
    int _name = 0;
    /// The kind of screen and gate icon.
    int _essenceProductionType = 0;
    int _fuelPenalty = 0;
    int _type = 0;
    int _level = 0;
    int _maxShare = 0;
    int _lifeTime = 0;
    int _itemType = 0;
    int _itemValue = 0;
    List<int> _defenseMonsterList;
    List<int> _buffSkillList;
    /// Entry n, counted from 1, is the price of going beyond n hidden defenders.
    List<int> _hiddenExtendPrice;
    int _needItemType = 0;
    int _needItemValue = 0;
    int _shareDescription = 0;
    int _productionPenalty = 0;
};

class DesignEssenceProduction : public Table<DesignEssenceProductionData> {
public:
    Index<> _dicDesignEssenceProduction;
    /// Item id to name id to the first row of that name.
    Nested<> _dicDesignEssenceProductionFromItemIdToEssenceProductionList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
