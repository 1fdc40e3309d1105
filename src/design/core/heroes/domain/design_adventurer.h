#pragma once

#include "design/table.h"

/// A kind of visitor, with what it asks of the town.
struct DesignAdventurerData {
    int _index = 0;
    int _name = 0;
    /// Facility type to amount.
    OrderedMap<int, int> _demandFacilityList;
    std::string _folder;
    std::string _atlas;
    std::string _image;
};

class DesignAdventurer : public Table<DesignAdventurerData> {
public:
    const Index<>& dicDesignAdventurer() const { return _dicDesignAdventurer; }

    Index<> _dicDesignAdventurer;
    Groups<> _dicDesignAdventurerEachFacility;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
