/*
 * Loads sanctums that add no columns of their own, so the shared event reader does the whole row.
 */
#include "design/feature/essence/design_event_essence_production.h"

REGISTER_TABLE(DesignEventEssenceProduction);

void DesignEventEssenceProduction::ReadRow(const RowReader& node, Data& row) { row.ReadEventSanctum(node); }

void DesignEventEssenceProduction::IndexRow(const Row& row) { _dicEventEssenceProduction.Add(row->_id, row); }
