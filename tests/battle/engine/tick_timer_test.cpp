#include "battle/engine/fighter/tick_timer.h"
#include "battle/engine/battle.h"

namespace {

/// What counting a time down by a tick at each count-down gives, as a fighter once did.
Decimal CountedDown(Decimal amount, int countDowns, TickTimer::End end) {
    for (int i = 0; i < countDowns; ++i) {
        if (end == TickTimer::End::AsCounted) {
            if (amount.IsPositive()) amount -= Battle::_timeTerm;
        } else if (!amount.IsZero()) {
            const Decimal left = amount - Battle::_timeTerm;
            amount = left.IsPositive() ? left : Decimal();
        }
    }
    return amount;
}

TEST(TickTimer, ReadsWhatCountingDownGaveToTheDigit) {
    using enum TickTimer::End;
    for (const TickTimer::End end : {AsCounted, AtZero}) {
        for (const Decimal amount : {4.0_m, Decimal(4), 0.15_m, 0.3_m, 0.0_m, -0.05_m, 1.234567890123456789_m,
                                     Decimal::Parse("0.1234567890123456789012345678")}) {
            SCOPED_TRACE(Format("{0} {1}", amount, end == AsCounted ? "as counted" : "at zero"));
            // Set at a count-down other than the first, and read across the end and well past it.
            std::uint64_t countDowns = 7;
            TickTimer timer(end, &countDowns);
            timer.Set(amount);
            for (int counted = 0; counted <= 45; ++counted, ++countDowns) {
                const Decimal expected = CountedDown(amount, counted, end);
                ASSERT_EQ(timer.Left().ToString(), expected.ToString()) << counted;
                ASSERT_EQ(timer.IsPositive(), expected.IsPositive()) << counted;
            }
        }
    }
}

}  // namespace
