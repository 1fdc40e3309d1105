#pragma once

#include "platform/runtime/runtime.h"

/// A time that each of a fighter's count-downs at the end of a tick runs down by a tick, while it is positive. It is
/// not counted down: it is kept as it stood at one count-down, with the count-down at which it stops being positive,
/// so that a tick moves nothing, and what it reads is what counting down would have left, to the digit.
class TickTimer {
public:
    /// What the count-down that takes the time to 0 or below leaves: the difference, or 0 (a time below 0 is then
    /// taken to 0 by the next count-down, and one at 0 stays as it is).
    enum class End { AsCounted, AtZero };

    explicit TickTimer(End end) : _end(end) {}

    /// `countDowns` is the number of the fighter's count-downs so far, here and below.
    void Set(Decimal amount, std::uint64_t countDowns);
    bool IsPositive(std::uint64_t countDowns) const { return countDowns < _runsOutAt; }
    Decimal Left(std::uint64_t countDowns) const;

private:
    End _end;
    Decimal _amount;
    std::uint64_t _since = 0;
    std::uint64_t _runsOutAt = 0;
};
