#include "battle/engine/fighter/tick_timer.h"

#include "battle/engine/battle.h"
#include "model/millionths.h"

namespace {

/// Beyond this many seconds (some 30,000 years) a time is taken to run out after the battle.
constexpr Decimal kFarAhead = 1'000'000'000'000_m;

/// The least number of ticks that add up to `amount` or more.
std::uint64_t TicksToRunOut(Decimal amount) {
    static constexpr std::int64_t kTickInMillionths = [] {
        auto millionths = static_cast<std::int64_t>(Battle::_timeTerm.Digits());
        for (int place = Battle::_timeTerm.Scale(); place < kMillionthPlaces; ++place) millionths *= 10;
        return millionths;
    }();
    if (const auto exact = InMillionths(amount)) return (*exact + kTickInMillionths - 1) / kTickInMillionths;
    const Decimal tick = Battle::_timeTerm;
    if (amount > kFarAhead) return ToInt64(kFarAhead / tick);
    auto ticks = static_cast<std::uint64_t>(ToInt64(Ceiling(amount / tick)));
    // The quotient may have lost its last place.
    while (ticks * tick < amount) ++ticks;
    while (ticks > 0 && (ticks - 1) * tick >= amount) --ticks;
    return ticks;
}

}  // namespace

void TickTimer::Set(Decimal amount) {
    _amount = amount;
    _since = CountDowns();
    _runsOutAt = _since + (amount.IsPositive() ? TicksToRunOut(amount) : 0);
}

Decimal TickTimer::Left() const {
    const std::uint64_t countDowns = CountDowns();
    if (_end == End::AtZero && countDowns >= _runsOutAt && countDowns > _since)
        return _amount.IsZero() ? _amount : Decimal();
    const std::uint64_t counted = std::min(countDowns, _runsOutAt) - _since;
    // Taking off nothing would still give the amount a tick's place.
    return counted == 0 ? _amount : _amount - counted * Battle::_timeTerm;
}
