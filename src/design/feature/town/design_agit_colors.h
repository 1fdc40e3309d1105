#pragma once

#include "design/feature/town/town_kinds.h"
#include "design/table.h"

/// A picture for one layer of a guild's emblem.
struct DesignAgitColorsData {
    using Type = EmblemPart;

    int _id = 0;
    Type _type{};
    std::string _folder;
    std::string _atlas;
    std::string _image;
};

class DesignAgitColors : public Table<DesignAgitColorsData> {
public:
    static constexpr int kNoPart = 99999999;

    Index<> _designAgitColors;
    // The lowest id of each layer, shown for a guild that has chosen none.
    int _firstAgitColorLook = kNoPart;
    int _firstAgitColorPattern = kNoPart;
    int _firstAgitColorCOA = kNoPart;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
