#pragma once

#include "platform/runtime/runtime.h"

/// Adds up the industries or the unions of one function type, and applies them to a value with a single rounding.
class BonusSum {
public:
    static constexpr int kFlat = 0;
    static constexpr int kRaise = 1;
    static constexpr int kCut = 2;

    /// The first row of the function type decides the format of the whole sum, whatever its condition.
    void FixFormat(int format) {
        if (_format == kNoFormat) _format = format;
    }
    void Add(const Decimal& amount) {
        _sum += amount;
        _isEmpty = false;
    }

    /// The value with the bonus. A share never takes a value to exactly 0; it leaves 1.
    std::int64_t Apply(std::int64_t value) const { return _isEmpty ? value : ApplySum(value); }
    double ApplyNoRound(double value) const;
    /// The change alone, negative for a cut.
    std::int64_t Change(const Decimal& value) const;

private:
    static constexpr int kNoFormat = -1;

    std::int64_t ApplySum(std::int64_t value) const;

    Decimal _sum;
    int _format = kNoFormat;
    bool _isEmpty = true;
};
