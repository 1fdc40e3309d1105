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

    /// `countDowns` counts the fighter's count-downs; without it, as in a snapshot, no count-down comes.
    TickTimer(End end, const std::uint64_t* countDowns) : _end(end), _countDowns(countDowns) {}

    void Set(Decimal amount);
    bool IsPositive() const { return CountDowns() < _runsOutAt; }
    Decimal Left() const;

private:
    std::uint64_t CountDowns() const { return _countDowns ? *_countDowns : 0; }

    End _end;
    const std::uint64_t* _countDowns;
    Decimal _amount;
    std::uint64_t _since = 0;
    std::uint64_t _runsOutAt = 0;
};
