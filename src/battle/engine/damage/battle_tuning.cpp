#include "battle/engine/damage/battle_tuning.h"

#include "design/table_manager.h"

void BattleTuning::Read(std::string_view key, Decimal& value) {
    const std::string text = Tables().GameConfig(key);
    if (!text.empty()) value = Decimal::Parse(text);
}

BattleTuning::Curve BattleTuning::Curve::FromConfig() {
    Curve curve;
    Read("DEFENCE_RANGEBALANCE", curve.range);
    Read("DEFENCE_CURVEBALANCE", curve.exponent);
    Read("DEFENCE_DEFAULTMIN", curve.bounds.min);
    Read("DEFENCE_DEFAULTMAX", curve.bounds.max);
    return curve;
}

Decimal BattleTuning::Curve::At(Decimal defenseStat) const {
    // At 0 the curve is 0 in any case. Debuffs take away at most the whole defence, so only a negative amount added
    // to it could bring it lower: a negative defence-sum buff, or a negative defence, battle or all-stats skill
    // amount. No table holds one; such a defence would have no real power (not a number, which no decimal holds).
    if (defenseStat <= 0) return bounds.UpperLast(0);
    // The only floating-point step of a tick; going back to a decimal keeps 15 digits, which hides the last bits.
    const Decimal power(std::pow(defenseStat.ToDouble(), exponent.ToDouble()));
    // Past the point where the divisor turns negative, a huge defence is worth no more than none. The server agrees.
    const Decimal divisor = defenseStat + range - power;
    return bounds.UpperLast(divisor.IsZero() ? 0 : defenseStat / divisor);
}

BattleTuning BattleTuning::FromConfig() {
    BattleTuning tuning;
    const auto readGap = [](Gap& gap, const char* balance, const char* gapBalance, const char* min, const char* max) {
        Read(balance, gap.balance);
        Read(gapBalance, gap.gapBalance);
        Read(min, gap.bounds.min);
        Read(max, gap.bounds.max);
    };
    Read("DEFENCE_MIN", tuning.defence.min);
    Read("DEFENCE_MAX", tuning.defence.max);
    Read("DEFENCE_DEFAULTMIN", tuning.curve.bounds.min);
    Read("DEFENCE_DEFAULTMAX", tuning.curve.bounds.max);
    readGap(tuning.level, "DEFENCE_LEVELBALANCE", "DEFENCE_GAPBALANCE", "DEFENCE_LEVELMIN", "DEFENCE_LEVELMAX");
    Read("DEFENCE_RANGEBALANCE", tuning.curve.range);
    Read("DEFENCE_CURVEBALANCE", tuning.curve.exponent);
    readGap(tuning.enchantLevel, "DEFENCE_ENCHANTBALANCE", "DEFENCE_ENCHANTGAPBALANCE", "DEFENCE_ENCHANTMIN",
            "DEFENCE_ENCHANTMAX");
    readGap(tuning.itemEnchant, "DEFENCE_ITEMENCHANTBALANCE", "DEFENCE_ITEMENCHANTGAPBALANCE", "DEFENCE_ITEMENCHANTMIN",
            "DEFENCE_ITEMENCHANTMAX");
    readGap(tuning.itemAttribute, "DEFENCE_ITEMATTRIBUTEBALANCE", "DEFENCE_ITEMATTRIBUTEGAPBALANCE",
            "DEFENCE_ITEMATTRIBUTEMIN", "DEFENCE_ITEMATTRIBUTEMAX");
    readGap(tuning.honor, "DEFENCE_HONORBALANCE", "DEFENCE_HONORGAPBALANCE", "DEFENCE_HONORMIN", "DEFENCE_HONORMAX");
    Read("reflectDamageLimitA", tuning.reflectDamageLimitA);
    Read("reflectDamageLimitB", tuning.reflectDamageLimitB);
    Read("reflectDamageLimitF", tuning.reflectDamageLimitF);
    return tuning;
}
