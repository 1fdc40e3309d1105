#pragma once

#include "design/table.h"

/// A level of the lord hero: its cost and its whole bonus.
struct DesignLordLevelData {
    using LordData = DesignLordLevelData;

    int _lordId = 0;
    int _level = 0;
    std::int16_t _needGuardPost = 0;
    OrderedMap<int, int> _needItemList;
    int _plusHp = 0;
    int _plusAttack = 0;
    int _plusAttack_m = 0;
    int _plusDefense = 0;
};

class DesignLordLevel : public Table<DesignLordLevelData> {
public:
    /// By lord, then level; of two rows for one level, the later.
    Nested<> _designLordLevelList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
