/*
 * Estimates how fast a hero makes an essence and how much is waiting. EstimateEssenceProduction
 * derives the period from produce, the cap from transport and the amount per step from excavate,
 * with tuning values from the game config. EstimateEssenceCollectable then turns that result and
 * the time since the last production into an amount. Intermediate results are truncated step by
 * step, so regrouping the arithmetic can change the outcome.
 */
#include "model/essence_production.h"

#include <algorithm>
#include <cmath>

#include "design/core/battle/design_skill_function.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "state/records/essence.h"

namespace {

double EssenceConfig(std::string_view key) { return TryParseDouble(Tables().GameConfig(key)).value_or(0); }

std::int64_t TruncateTo64(double value) { return static_cast<std::int64_t>(std::trunc(value)); }

/// Each skill's share of `base`, truncated one by one as the server does.
std::int64_t EssenceSkillShares(const Shared<Character>& producer, SkillKind kind, int condition, std::int64_t base,
                                bool isShortening) {
    std::int64_t total = 0;
    for (const auto& function : Character::GetSkill(producer, kind, condition)) {
        // A value of 1.15 adds 0.15 of `base`; when shortening, 0.9 saves 0.1. Two skills of 1.15
        // on a base of 5 give 0 + 0, not 1.
        const Decimal factor = isShortening ? Decimal(1) - function->getValue() : function->getValue() - Decimal(1);
        total += ToInt64(Truncate(Decimal(base) * factor));
    }
    return total;
}

/// A stat-driven amount with its skills, industries and the essence's penalty.
std::int64_t EssenceAmount(const Shared<Character>& producer, const DesignEssenceProductionData& design, int stat,
                           double balance, double power, SkillKind skill, IndustryFunctionType industry) {
    const std::int64_t base = balance > 0 ? TruncateTo64(std::pow((stat + 1000) / balance, power)) : 0;
    std::int64_t amount = base + EssenceSkillShares(producer, skill, design._type, base, false);
    // The industry gain is measured from `base`, so skills and industries add up instead of
    // compounding: base 10000, skills 1500 and an industry result of 11000 give 12500, which a
    // penalty of 2 halves to 6250.
    amount += producer->CalcIndustryValue(base, industry, 0, false) - base;
    if (design._productionPenalty >= 1) amount = TruncateTo64(static_cast<double>(amount) / design._productionPenalty);
    return amount;
}

}  // namespace

EssenceProduction EstimateEssenceProduction(const Shared<Character>& producer, const Essence& essence) {
    const auto design = essence.GetDesignEssenceProduction();
    if (!producer || !design) return {};
    constexpr std::int64_t kShortestStep = 10;
    const double statBalance = EssenceConfig("ESSENCE_MAKETIMESTATBALANCE");
    const double stepValue = EssenceConfig("ESSENCE_MAKETIMEVALUE");
    const std::int64_t base =
        std::max(kShortestStep,
                 TruncateTo64(stepValue - (statBalance > 0 ? producer->getProduce(true, true) / statBalance : 0)));
    const std::int64_t shortened =
        base -
        EssenceSkillShares(producer, SkillKind::deploy_essence_production_time_condition, design->_type, base, true);
    EssenceProduction production;
    // Both reductions are measured from the same `base`: 570 with an industry result of 540 and a
    // skill-shortened 513 gives 540 - 57 = 483.
    production.period =
        producer->CalcIndustryValue(base, IndustryFunctionType::Essence_Production_Time, 0, false) + (shortened - base);
    production.cap = EssenceAmount(
        producer, *design, producer->getTransport(true, true), EssenceConfig("ESSENCE_MAKEMAXSTATBALANCE"),
        EssenceConfig("ESSENCE_MAKEMAXCHARACTERBALANCE"), SkillKind::deploy_essence_production_accum_condition,
        IndustryFunctionType::Essence_Production_Accum);
    production.count = EssenceAmount(
        producer, *design, producer->getExcavate(true, true), EssenceConfig("ESSENCE_MAKESTATBALANCE"),
        EssenceConfig("ESSENCE_MAKECHARACTERBALANCE"), SkillKind::deploy_essence_production_count_condition,
        IndustryFunctionType::Essence_Production_Count);
    return production;
}

std::int64_t EstimateEssenceCollectable(const EssenceProduction& production, const Essence& essence, DateTime now) {
    constexpr int kServerLagSeconds = 10;
    const EssenceManager& manager = essence._owner._manager;
    const std::int64_t elapsed =
        TruncateTo64((now - manager._lastProduceTime.AddSeconds(kServerLagSeconds)).TotalSeconds());
    // Only full periods count, and a period of 0, as in an empty estimate, makes none. 75 seconds
    // after the last production, `elapsed` is 65, and a period of 30 gives 2 steps.
    const std::int64_t steps = production.period != 0 ? elapsed / production.period : 0;
    std::int64_t produced = std::min(manager._setMaterial, production.count * steps);
    // Cuts production to the room left: with 950 of 1000 held, 80 produced becomes 50.
    if (essence._essence + produced > essence._maxEssence) produced = essence._maxEssence - essence._essence;
    return std::min(production.cap, manager._getEssence + produced);
}
