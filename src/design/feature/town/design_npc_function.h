/*
 * Declares the bonuses of advisers, each wrapping a skill function so that it can be handled like
 * other skill functions.
 */
#pragma once

#include "design/core/battle/design_skill_function.h"
#include "design/table.h"

/// A bonus that an adviser brings.
struct DesignNpcFunctionData {
    int _id = 0;
    int _group = 0;
    // Each row creates its own object; ReadRow writes through it and DesignNPCData::GetSkillFuncs
    // shares it.
    Shared<DesignSkillFunctionData> _function = MakeShared<DesignSkillFunctionData>();

    std::string GetFunctionDesc() const;
};

class DesignNpcFunction : public Table<DesignNpcFunctionData> {
public:
    Index<> _dicNpcFunction;
    Groups<> _dicNpcFunctionFromGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
