#pragma once

#include "design/table.h"

struct DesignFacilityData;

/// A recipe of a production facility.
struct DesignProductionData {
    int _index = 0;
    int _level = 0;
    int _productionType = 0;
    int _productionItem = 0;
    int _productionItemValue = 0;
    int _category = 0;
    OrderedMap<int, int> _needItemList;
    int _needIndustry = 0;
    int _limitCount = 0;
    int _fuelPenalty = 0;
    int _repeatCount = 0;
    int _order = 0;
    /// The enchant levels that the product may come with, each with its weight.
    OrderedMap<int, int> _luckyEnchantList;
};

class DesignProduction : public Table<DesignProductionData> {
public:
    void GlobalCalcData() override;

    Index<> _dicDesignProduction;
    Groups<> _dicDesignProductionByType;
    OrderedMap<int, OrderedMap<int, Shared<DesignFacilityData>>> _dicDesignProductionFromItemIdToFacilityList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
