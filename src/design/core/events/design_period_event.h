#pragma once

#include "design/table.h"

struct DesignPeriodEventData {
    int _id = 0;
    DateTime _startDate;
    DateTime _endDate;
    int _winRewardId = 0;
    /// Battle types, each with its count at the same position of `_winRewardValue`.
    List<int> _rewardApplyBattle;
    List<int> _winRewardValue;
    List<int> _bonusCharacterId;
    int _makeItemType = 0;

    bool IsEventTime(DateTime now) const { return _startDate <= now && now < _endDate; }
    int GetWinRewardValue(DateTime now, int battleType) const {
        return IsEventTime(now) ? GetWinRewardValue(battleType) : 0;
    }
    int GetWinRewardValue(int battleType) const;
    /// Battle type to count.
    OrderedMap<int, int> GetRewardList() const;
};

/// Timed events in which chosen battles pay extra and chosen heroes are stronger.
class DesignPeriodEvent : public Table<DesignPeriodEventData> {
public:
    Index<> _dicPeriodEvent;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
