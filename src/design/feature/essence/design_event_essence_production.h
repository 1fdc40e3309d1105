#pragma once

#include "design/feature/essence/sanctum_data.h"
#include "design/table.h"

/// A sanctum that is open to whoever finds it.
struct DesignEventEssenceProductionData : EventSanctumData {};

class DesignEventEssenceProduction : public Table<DesignEventEssenceProductionData> {
public:
    Index<> _dicEventEssenceProduction;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
