#pragma once

#include "design/table.h"

/// A building of the guild hall.
struct DesignAgitFacilityData {
    int _id = 0;
    int _name = 0;
    int _canBuild = 0;
    /// The price in guild medals.
    int _needItemValue = 0;
    /// The least sum of a worker's produce, excavate and transport stats.
    int _needJobStat = 0;
    int _workCompleteTime = 0;
    /// The grade, type and detail type of the equipment that serves as a tool.
    List<int> _needToolItemType;
    OrderedMap<int, int> _needBuildItem;
    int _canMaxBuild = 0;
    int _needTownGrade = 0;
    int _facilityActivationTime = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _description = 0;
    int _skillId = 0;
    int _order = 0;
};

class DesignAgitFacility : public Table<DesignAgitFacilityData> {
public:
    Index<> _designAgitFacility;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
