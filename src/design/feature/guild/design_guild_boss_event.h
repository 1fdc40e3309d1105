/*
 * Keeps each event's start and end as parsed times, so a caller can test a moment against a row
 * taken from the index.
 */
#pragma once

#include "design/table.h"

struct DesignGuildBossEventData {
    int _idx = 0;
    DateTime _startTime;
    DateTime _endTime;
    int _langId = 0;

    // Both ends count: a window from 10:00 to 12:00 still holds 12:00 exactly. A start later than
    // the end holds no time.
    bool Holds(DateTime time) const { return _startTime <= time && time <= _endTime; }
};

/// The time windows of the guild-boss events.
class DesignGuildBossEvent : public Table<DesignGuildBossEventData> {
public:
    Index<> _dicGuildBossEvent;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
