/*
 * Derives the time and material of one suppressor cycle by cutting a configured amount according
 * to the hero's surplus over the area's need.
 */
#include "state/suppressor_cycle.h"

#include <cmath>

#include "design/core/battle/design_skill_function.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "model/character.h"

namespace {

/// What is left of a configured amount when a hero's stat exceeds the area's need.
double ReducedBySurplus(const std::string& key, int stat, int need) {
    constexpr int kMaxSurplus = 500;
    const double amount = ParseDouble(Tables().GameConfig(key));
    const double exponent = ParseDouble(Tables().GameConfig(key + "VALANCE"));
    // With an amount of 60, an exponent of 1.5 and a surplus of 100, the cut is 60 * 1000 / 10000
    // = 6, leaving 54.
    return amount - ToInt32(amount * (std::pow(std::clamp(stat - need, 0, kMaxSurplus), exponent) / 10000.0));
}

}  // namespace

int SuppressorOneTimeMinute(const Shared<Character>& hero, const DesignWorldData& area, bool isBoost) {
    const double base =
        ReducedBySurplus("SUPPRESSOR_TIME", hero->getProduce(true, true), area._needProduce) * (isBoost ? 0.5 : 1.0);
    double minutes = base;
    // Each function takes its share of the base, not of the running total: two values of 0.9 turn
    // 60 minutes into 48.
    for (const auto& function : Character::GetSkill(hero, SkillKind::deploy_suppressor_time, 0))
        minutes -= base * (1 - function->getValue()).ToDouble();
    return ToInt32(minutes);
}

int SuppressorOneTimeNeedMaterial(const Character& hero, const DesignWorldData& area) {
    return ToInt32(ReducedBySurplus("SUPPRESSOR_MATERIAL", hero.getTransport(true, true), area._needTransport));
}
