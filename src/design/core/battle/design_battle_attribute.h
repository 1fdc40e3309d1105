#pragma once

#include "design/table.h"
#include "design/table_carry_over.h"

/// An attribute that damage can have.
struct DesignBattleAttributeData {
    int _index = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
};

class DesignBattleAttribute : public Table<DesignBattleAttributeData> {
public:
    /// The highest id that any load of the run has read.
    int lastBattleAttributeIdx() const { return TableCarryOver::Instance()._lastBattleAttributeIdx; }

    Index<> _dicDesignBattleAttribute;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
