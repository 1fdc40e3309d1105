#pragma once

#include "design/feature/guild/union_condition.h"
#include "design/table.h"

struct DesignUnionData {
    using Condition = UnionCondition;

    int _id = 0;
    Condition _needCondition{};
    /// The progress at which the union shows, and that at which it can be established.
    int _needShowValue = 0;
    int _needValue = 0;
    int _needConditionDescription = 0;
    int _name = 0;
    int _description = 0;
    /// The world, hero, world group or adventurer that the condition is about; 0 for none.
    int _needConditionTarget = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _folder2;
    std::string _atlas2;
    std::string _image2;
    /// Orders the lists.
    int _type = 0;
};

/// The unions: goals of the account that grant a lasting bonus once established.
class DesignUnion : public Table<DesignUnionData> {
public:
    Index<> _dicDesignUnion;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
