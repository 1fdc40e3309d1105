#pragma once

#include "design/table.h"

/// The edge of fighters with one property over fighters with another. The types are those of target filters.
struct DesignAdvantageData {
    int _id = 0;
    int _strongType = 0;
    int _strongValue = 0;
    int _weakType = 0;
    /// Met by the other fighter's value that `BattleObject::getAdvantage` picks, not always its value of `_weakType`.
    int _weakValue = 0;
    /// The extra damage that the strong side deals, in ten-thousandths.
    int _damageValue = 0;
    /// The damage that it is spared.
    int _declineValue = 0;
};

class DesignAdvantage : public Table<DesignAdvantageData> {
public:
    /// By strong type, strong value, weak type and weak value.
    OrderedMap<int, OrderedMap<int, Nested<>>> _dicAdvantage;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
