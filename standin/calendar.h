#pragma once

#include "standin/account.h"

/// An account's turns, which pass with the stand-in's clock.
struct Calendar : Record {
    static constexpr int kTurnsPerMonth = 10;
    static constexpr int kMonthsPerCycle = 3;
    static constexpr int kCyclesPerYear = 4;

    /// Brought up to the present.
    static Calendar& Of(Account& account);

    /// Sets the `_year`, `_cycle`, `_month`, `_turn` and `_totalTurn` of any record that has them.
    template <class Dated>
    void Stamp(Dated& record) const {
        const std::int64_t months = (_totalTurn - 1) / kTurnsPerMonth;
        record._totalTurn = _totalTurn;
        record._turn = static_cast<std::uint8_t>((_totalTurn - 1) % kTurnsPerMonth + 1);
        record._month = static_cast<std::uint8_t>(months % kMonthsPerCycle + 1);
        record._cycle = static_cast<std::uint8_t>(months / kMonthsPerCycle % kCyclesPerYear + 1);
        record._year = ToInt32(months / kMonthsPerCycle / kCyclesPerYear + 1);
    }

    std::int64_t _totalTurn = 1;
    double _lastChangeTime = 0;
    float _boost = 1;
    RECORD(Record, _totalTurn, _lastChangeTime, _boost)
};
