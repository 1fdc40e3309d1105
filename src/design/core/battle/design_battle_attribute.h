#pragma once

#include "design/table.h"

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
    /// The highest id that this table has read since it was made; emptying the table keeps it, the title's new
    /// tables begin again at 0.
    int lastBattleAttributeIdx() const { return _lastBattleAttributeIdx; }
    void KeepOverClear(const DesignBattleAttribute& emptied) {
        _lastBattleAttributeIdx = emptied._lastBattleAttributeIdx;
    }

    Index<> _dicDesignBattleAttribute;
    int _lastBattleAttributeIdx = 0;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
