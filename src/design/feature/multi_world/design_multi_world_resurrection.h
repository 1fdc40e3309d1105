#pragma once

#include "design/table.h"

struct DesignMultiWorldResurrectionData {
    int _id = 0;
    int _itemType = 0;
    int _itemValue = 0;
    /// The growth with each paid revive, in ten-thousandths.
    int _increaseMagnification = 0;
    int _freeCount = 0;
};

/// The prices of reviving heroes in the multi world.
class DesignMultiWorldResurrection : public Table<DesignMultiWorldResurrectionData> {
public:
    Row GetData(int id) const { return FindOrNone(_dic, id); }

    Index<> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
