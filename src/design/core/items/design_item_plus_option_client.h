#pragma once

#include "design/core/battle/design_skill_function.h"
#include "design/table.h"

/// A magic option that an owned item can carry.
struct DesignItemPlusOptionClientData {
    int _id = 0;
    SkillFunctions _functionList;
};

class DesignItemPlusOptionClient : public Table<DesignItemPlusOptionClientData> {
public:
    Index<> _dicDesignItemMagic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
