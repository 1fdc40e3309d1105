/*
 * Turns the summed bonus into a change of a value: a flat sum as it stands, otherwise a share of
 * the value.
 */
#include "state/bonus_sum.h"

std::int64_t BonusSum::Change(const Decimal& value) const {
    if (_format == kFlat) return ToInt64(_sum);
    const std::int64_t share = ToInt64(Round(value * _sum));
    return _format == kRaise ? share : -share;
}

std::int64_t BonusSum::ApplySum(std::int64_t value) const {
    if (_format == kFlat) return value + Change(value);
    if (value == 0 || _sum.IsZero()) return value;
    const std::int64_t result = value + Change(value);
    // A cut of 1 takes 10 to 0, which becomes 1; a flat sum has returned above.
    return result == 0 ? 1 : result;
}

double BonusSum::ApplyNoRound(double value) const {
    const Decimal base(value);
    if (_format == kFlat) return (base + _sum).ToDouble();
    if (value == 0 || _sum.IsZero()) return base.ToDouble();
    const Decimal result = _format == kRaise ? base + base * _sum : base - base * _sum;
    return result.IsZero() ? 1 : result.ToDouble();
}
