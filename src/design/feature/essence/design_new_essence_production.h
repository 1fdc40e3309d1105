#pragma once

#include "design/feature/essence/sanctum_data.h"
#include "design/table.h"

/// A sanctum of the other world.
struct DesignNewEssenceProductionData : SanctumData {};

class DesignNewEssenceProduction : public Table<DesignNewEssenceProductionData> {
public:
    Index<> _dicNewEssenceProduction;
    /// Item id to name id to the first row of that name.
    Nested<> _dicNewEssenceProductionFromItemIdToNewEssenceProductionList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
