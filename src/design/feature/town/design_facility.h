#pragma once

#include "design/feature/town/town_kinds.h"
#include "design/table.h"

/// A building that can stand on the town's land.
struct DesignFacilityData {
    using BuildType = FacilityBuildType;

    // Values of `_type`.
    static constexpr int kProfitType = 1;
    static constexpr int kPubType = 2;
    static constexpr int kAlchemyType = 8;

    int _index = 0;
    int _type = 0;
    int _productionType = 0;
    int _name = 0;
    int _getMoney = 0;
    BuildType _buildType{};
    int _order = 0;
    OrderedMap<int, int> _buildItemPrice;
    int _canMaxBuild = 0;
    int _needTownGrade = 0;
    int _needIndustry = 0;
    bool _canDemolish = false;
    int _description = 0;
    /// Turns between the rewards of a special facility, or 0 when it grants its skill instead.
    int _rewardTurn = 0;
    int _rewardItemType = 0;
    int _rewardItemValue = 0;
    int _limitCount = 0;
    int _skillId = 0;
    /// Visitor kind to the number that a special facility needs.
    OrderedMap<int, int> _needAdventurer;
};

class DesignFacility : public Table<DesignFacilityData> {
public:
    Index<> _dicDesignFacility;
    Nested<Data::BuildType> _dicDesignFacilityByBuildType;
    Nested<> _dicDesignFacilityByGrade;
    Nested<> _dicDesignFacilityByProductionType;
    Nested<> _dicDesignFacilityFromItemIdToFacilityList;
    int _cntProfitFacility = 0;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
