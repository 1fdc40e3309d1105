/*
 * Loads sanctums from the base columns alone, without find odds or pictures, and indexes each row
 * twice.
 */
#include "design/feature/essence/design_new_essence_production.h"

REGISTER_TABLE(DesignNewEssenceProduction);

void DesignNewEssenceProduction::ReadRow(const RowReader& node, Data& row) { row.ReadSanctum(node); }

void DesignNewEssenceProduction::IndexRow(const Row& row) {
    _dicNewEssenceProduction.Add(row->_id, row);
    // TryAdd keeps the row already there: if rows 1 and 2 both make item 5 under name 70, the
    // entry stays row 1.
    _dicNewEssenceProductionFromItemIdToNewEssenceProductionList.GetOrAdd(row->_makeItemType).TryAdd(row->_name, row);
}
