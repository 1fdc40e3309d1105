/*
 * Describes a kind of terrain and the table that finds it by type.
 */
#pragma once

#include "design/table.h"

/// A kind of terrain.
struct DesignWorldTypeData {
    int _type = 0;
    int _name = 0;
    /// In ten-thousandths.
    int _explorePenalty = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;

    // Turns the stored number into a fraction: 2500 gives 0.25.
    double getExplorePenalty() const { return _explorePenalty / 10000.0; }
};

class DesignWorldType : public Table<DesignWorldTypeData> {
public:
    Index<> _dicDesignWorldType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
