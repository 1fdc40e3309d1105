#pragma once

/// The chance of an item upgrade, in ten-thousandths, as the upgrade screen shows it and the server draws it.
struct UpgradeRate {
    /// `successRate` is the next level's own chance, `failures` the failed attempts since the last success,
    /// `confirmation` what a sure ticket adds and `assistValue` the assist item's factor (10000 is 1; 0 for none).
    static UpgradeRate Of(int successRate, int failures, int confirmation, int assistValue);

    /// What each failure adds.
    int perFailure = 0;
    /// Single precision, as the screen shows it: 93.75 % is 9375.
    float rate = 0;
};
