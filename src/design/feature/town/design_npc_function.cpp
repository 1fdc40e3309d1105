/*
 * Loads the bonuses of advisers, keyed by id and by the group through which an adviser refers to
 * them.
 */
#include "design/feature/town/design_npc_function.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignNpcFunction);

void DesignNpcFunction::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._group = node.Int("group");
    // The function object already exists when the row is made, so the three values are written
    // straight into it.
    row._function->_type = node.Int("functionType");
    row._function->_condition = node.Int("functionCondition");
    row._function->_value = node.Int("functionValue");
}

void DesignNpcFunction::IndexRow(const Row& row) {
    _dicNpcFunction.Add(row->_id, row);
    _dicNpcFunctionFromGroup.GetOrAdd(row->_group).Add(row);
}

std::string DesignNpcFunctionData::GetFunctionDesc() const {
    return Tables().GetAbilityLanguage(_function->_type, _function->_condition, _function->_value, 0, false);
}
