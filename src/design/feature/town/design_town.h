#pragma once

#include "design/table.h"

/// A level of the town or of the guild hall.
struct DesignTownData {
    static constexpr std::uint8_t kTownType = 1;

    int _index = 0;
    /// `kTownType`, or anything else for the guild hall.
    std::uint8_t _type = 0;
    int _name = 0;
    int _grade = 0;
    std::int16_t _maxFacility = 0;
    /// Hero slots.
    int _characterEquipment = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _needIndustry = 0;
    int _needHonor = 0;
    OrderedMap<int, int> _needChangeItemList;
    int _needUpgradePoint = 0;
};

class DesignTown : public Table<DesignTownData> {
public:
    Index<> _dicDesignTown;
    Groups<> _dicDesignTownByGrade;
    int _lastTownId = 1;
    int _firstAgitId = 9999999;
    int _maxFacility = 3;
    int _maxAgitFacility = 2;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
