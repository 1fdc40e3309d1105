#pragma once

#include "design/table.h"

/// The attack and defence that a stat group has in one battle attribute.
struct DesignAttributeStatData {
    int _id = 0;
    int _group = 0;
    int _attributeType = 0;
    int _attributeAttack = 0;
    int _attributeDefense = 0;
};

class DesignAttributeStat : public Table<DesignAttributeStatData> {
public:
    Groups<> _dicDesignAttributeStat;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
