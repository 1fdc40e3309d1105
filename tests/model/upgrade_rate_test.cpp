/*
 * Runs a table of upgrade attempts through UpgradeRate::Of and checks the step that each failure
 * adds and the resulting chance, where 10000 is certainty.
 */
#include "model/upgrade_rate.h"

#include <gtest/gtest.h>

namespace {

TEST(UpgradeRateTest, FailuresRaiseTheChanceAndTheAssistMultipliesItUpToCertainty) {
    struct Case {
        int successRate, failures, confirmation, assist;
        // Fits (10000 - successRate) / (20000 / successRate), fraction dropped: 9000 gives 1000 /
        // 2.22.. = 450. An assist of 0 leaves the chance alone; 12500 multiplies it by 1.25.
        int perFailure;
        float rate;
    };
    for (const Case& each : {
             Case{5000, 2, 0, 0, 1250, 7500},       // p = 5000 / (20000 / 5000)
             Case{5000, 2, 0, 12500, 1250, 9375},   // shown as 93.75
             Case{9000, 3, 0, 15000, 450, 10000},   // 10350 * 1.5, capped
             Case{3000, 0, 10000, 0, 1050, 10000},  // a sure ticket
             Case{3333, 1, 0, 0, 1111, 4444},       // 6667 / 6.0006.. truncated
             Case{0, 4, 0, 0, 0, 0},                // no chance at all, and no division by it
             Case{10000, 5, 0, 0, 0, 10000},
         }) {
        const UpgradeRate rate = UpgradeRate::Of(each.successRate, each.failures, each.confirmation, each.assist);
        EXPECT_EQ(rate.perFailure, each.perFailure) << each.successRate;
        EXPECT_FLOAT_EQ(rate.rate, each.rate) << each.successRate << " with " << each.failures;
    }
}

}  // namespace
