#pragma once

#include "platform/runtime/runtime.h"

/// The constants of the defence, balance and reflection formulas, which all battles share. The values here are those
/// for a key whose configured text is empty.
struct BattleTuning {
    struct Bounds {
        // When the bounds cross, the one applied last wins.
        Decimal UpperLast(Decimal value) const { return Min(Max(value, min), max); }
        Decimal LowerLast(Decimal value) const { return Max(Min(value, max), min); }

        Decimal min;
        Decimal max;
    };

    /// Turns the gap between the attacker's and the defender's value of something into a ratio.
    struct Gap {
        /// Each value is divided on its own, which rounds differently from dividing the difference.
        Decimal Term(Decimal attacker, Decimal defender) const {
            return attacker == defender ? 0 : (attacker / balance - defender / balance) * gapBalance;
        }

        Decimal balance;
        Decimal gapBalance;
        Bounds bounds;
    };

    struct Curve {
        static Curve FromConfig();
        Decimal At(Decimal defenseStat) const;

        Decimal range = 2500;
        Decimal exponent = 1.05_m;
        Bounds bounds{0.01_m, 0.7_m};
    };

    static BattleTuning& Instance() { return Service<BattleTuning>(); }
    static BattleTuning FromConfig();
    /// Replaces `value` with the key's, unless its text is empty. A missing key reads 0.
    static void Read(std::string_view key, Decimal& value);

    Bounds defence{0.01_m, 0.95_m};
    Curve curve;
    Gap level{5, 0.02_m, {-0.6_m, 0.6_m}};
    /// The divisor is negative: here it is the defender's lead that adds defence.
    Gap enchantLevel{-1, 0.05_m, {-0.15_m, 0.15_m}};
    Gap itemEnchant{1, 0.03_m, {-0.15_m, 0.15_m}};
    Gap itemAttribute{1, 0.02_m, {-0.1_m, 0.1_m}};
    Gap honor{1, 0.03_m, {-0.15_m, 0.15_m}};
    Decimal reflectDamageLimitA = 120;
    Decimal reflectDamageLimitB = 1000;
    Decimal reflectDamageLimitF = 0.8_m;
};
