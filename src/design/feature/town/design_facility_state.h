#pragma once

#include "design/table.h"

/// A band of the ratio of a facility's supply to its demand; the upper end does not count.
struct DesignFacilityStateData {
    int _index = 0;
    double _minPercentage = 1;
    double _maxPercentage = 1;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _stateFolder;
    std::string _stateAtlas;
    std::string _stateImage;
};

class DesignFacilityState : public Table<DesignFacilityStateData> {
public:
    Index<> _dicDesignFacilityState;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
