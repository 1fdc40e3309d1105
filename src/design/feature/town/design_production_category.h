#pragma once

#include "design/table.h"

/// A tab of recipes, open between two dates.
struct DesignProductionCategoryData {
    int _id = 0;
    int _productionType = 0;
    int _category = 0;
    int _name = 0;
    std::string _tabFolder;
    std::string _tabAtlas;
    /// Takes the ending "-on" or "-off".
    std::string _tabSprite;
    std::string _iconAtlas;
    std::string _iconSprite;
    std::string _spMark;
    std::string _startDateString;
    std::string _endDateString;
    DateTime _startDate;
    DateTime _endDate;
    int _order = 0;

    /// Whether the tab is open now; neither end counts.
    bool IsMakeTime() const;
};

class DesignProductionCategory : public Table<DesignProductionCategoryData> {
public:
    /// The open tab of a category, or none.
    Row GetData(int category, int productionType) const;
    /// Category to open tab.
    Index<> GetCategoryList(int productionType) const;

    Index<> _dicDesignProductionCategory;
    /// Category to production type to rows.
    OrderedMap<int, Groups<>> _dicDesignProductionCategoryType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
