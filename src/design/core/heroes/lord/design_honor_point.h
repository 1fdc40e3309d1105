#pragma once

#include "design/table.h"

/// The honour that a battle gives, by the enemy's lead in honour levels.
struct DesignHonorPointData {
    int _index = 0;
    /// 1: arena win; 2: arena loss; 3: any other win.
    int _type = 0;
    int _pointGapMin = 0;
    int _pointGapMax = 0;
    int _getPoint = 0;
};

class DesignHonorPoint : public Table<DesignHonorPointData> {
public:
    Index<> _dicDesignHonorPoint;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
