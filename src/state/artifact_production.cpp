/*
 * Estimates how long an artifact takes per production, how much it yields and how much it keeps.
 * Each hero is first reduced to an ArtifactWorker; the workers are summed, their job groups choose
 * a tier, and the tier chooses the factors for three separate formulas. A formula that has no
 * usable result returns nothing and leaves its own figure unknown without touching the other two.
 */
#include "state/artifact_production.h"

#include <cmath>

#include "design/core/battle/design_artifact_type.h"
#include "design/core/battle/design_skill_function.h"
#include "design/core/battle/skill_kind.h"
#include "design/core/heroes/design_character_job.h"
#include "design/table_manager.h"
#include "model/character.h"

namespace {

/// A key of the configuration as the single-precision number that it reads as; 0 when it does not read.
float Config(std::string_view key) {
    // Read as a double and then narrowed; a divisor that does not read becomes 0, which the
    // formulas below refuse.
    return static_cast<float>(TryParseDouble(TableManager::GameConfig(key)).value_or(0));
}

// Only the sign of `sign` matters: above 0 a value of 1.25 adds 0.25, otherwise 0.75 adds 0.25.
// Shares of several skills are added, not multiplied.
float SumOf(const Character& hero, SkillKind kind, int condition, float sign) {
    float sum = 0;
    for (const auto& function : hero.GetSkill(kind, condition)) {
        const float value = function->getValue().ToFloat();
        sum += sign > 0 ? value - 1 : 1 - value;
    }
    return sum;
}

/// Truncates toward zero, or answers nothing for a value that no integer holds.
std::optional<std::int64_t> Whole(float value) {
    // Just under 2^63, about 9.22e18, so the conversion cannot overflow.
    constexpr float kLimit = 9.2e18f;
    if (!std::isfinite(value) || std::fabs(value) >= kLimit) return std::nullopt;
    return ToInt64(value);
}

/// (factor x stat / divisor) to the power, times `bonus`, cut to a whole multiple of ten.
std::optional<std::int64_t> InTens(float factor, int stat, float divisor, float power, float bonus) {
    // Tested ahead, because a power of 0 or below would turn the infinity into an ordinary number
    // that passes Whole.
    if (divisor == 0) return std::nullopt;
    // Dividing by ten before the cut drops the last digit: 100 x 1.25 = 125 gives 12, then 120.
    const auto tens = Whole(std::pow(factor * static_cast<float>(stat) / divisor, power) * bonus / 10.0f);
    if (!tens) return std::nullopt;
    return *tens * 10;
}

/// floor(time1 - factor x produce / time2), shortened by the share that the time skills take off.
std::optional<int> Interval(float factor, int produce, float timeSkill) {
    const float divisor = Config("edgeArfTime2");
    if (divisor == 0) return std::nullopt;
    const auto first = Whole(std::floor(Config("edgeArfTime1") - factor * static_cast<float>(produce) / divisor));
    if (!first) return std::nullopt;
    std::int64_t seconds = *first;
    // The share is taken from the floored time and cut itself: 3475 seconds with 0.1 lose 347,
    // leaving 3128. A share that no integer holds takes nothing off.
    if (timeSkill > 0) seconds -= Whole(timeSkill * static_cast<float>(seconds)).value_or(0);
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT32_MIN, INT32_MAX));
}

std::int64_t WithSkill(std::int64_t base, float skill) {
    if (skill <= 0) return base;
    return base + Whole(skill * static_cast<float>(base)).value_or(0);
}

}  // namespace

ArtifactWorker ArtifactWorker::Of(const Character& hero, int artifactType) {
    using enum SkillKind;
    ArtifactWorker worker;
    worker.produce = hero.getProduce(true, true);
    worker.excavate = hero.getExcavate(true, true);
    worker.transport = hero.getTransport(true, true);
    const auto job = hero.getDesignCharacterJob();
    worker.jobGroup = job ? job->_group : 0;
    // Condition 0 picks the skills for all artifacts, `artifactType` those bound to this type.
    worker.timeSkill = SumOf(hero, artifact_production_time_condition, 0, -1) +
                       SumOf(hero, artifact_special_time_condition, artifactType, -1);
    worker.profitSkill = SumOf(hero, artifact_production_count_profit, 0, 1) +
                         SumOf(hero, artifact_special_count_profit, artifactType, 1);
    worker.maxSkill = SumOf(hero, artifact_max_accumulate_condition, 0, 1) +
                      SumOf(hero, artifact_special_max_accumulate_condition, artifactType, 1);
    return worker;
}

ArtifactEstimate ArtifactEstimate::Of(const List<ArtifactWorker>& workers, const List<int>& bonusGroups) {
    ArtifactEstimate estimate;
    if (workers.empty()) {
        // No workers is a known result of zeros, not a failed one; IntervalOf has to treat that
        // case apart.
        estimate.timeKnown = estimate.amountKnown = estimate.maximumKnown = true;
        return estimate;
    }
    ArtifactWorker sum;
    for (const ArtifactWorker& worker : workers) {
        sum.produce += worker.produce;
        sum.excavate += worker.excavate;
        sum.transport += worker.transport;
        sum.timeSkill += worker.timeSkill;
        sum.profitSkill += worker.profitSkill;
        sum.maxSkill += worker.maxSkill;
        if (bonusGroups.Contains(worker.jobGroup)) ++estimate.bonusHeroes;
    }
    estimate.isSameGroup = workers.Count() == 2 && workers[0].jobGroup == workers[1].jobGroup;
    const int bonus = estimate.bonusHeroes;
    // Paired is two heroes of one favoured group, so `bonus` is 2 there. Plain is no favoured hero
    // and no shared group. Single takes the rest, including two heroes of one group that is not
    // favoured.
    estimate.tier = estimate.isSameGroup && bonus >= 1    ? Tier::Paired
                    : !estimate.isSameGroup && bonus == 0 ? Tier::Plain
                                                          : Tier::Single;
    float produce = 1, dig = 1, get = 1, transport = 1;
    if (estimate.tier == Tier::Paired) {
        produce = Config("edgeArfProduce2");
        dig = Config("edgeArfDig2");
        get = Config("edgeArfGetBonus2") * static_cast<float>(bonus);
        transport = Config("edgeArfTrans2");
    } else if (estimate.tier == Tier::Single) {
        produce = Config("edgeArfProduce1");
        dig = Config("edgeArfDig1");
        // Two heroes of the same unfavoured group arrive here with 0, which would wipe out the
        // amount.
        get = bonus == 0 ? 1.0f : Config("edgeArfGetBonus1") * static_cast<float>(bonus);
        transport = Config("edgeArfTrans1");
    }

    if (const auto seconds = Interval(produce, sum.produce, sum.timeSkill)) {
        estimate.seconds = *seconds;
        estimate.timeKnown = true;
    }
    // The skill share comes after the cut to tens; the other order would give other figures.
    if (const auto amount = InTens(dig, sum.excavate, Config("edgeArfGet1"), Config("edgeArfGet2"), get)) {
        estimate.amount = WithSkill(*amount, sum.profitSkill);
        estimate.amountKnown = true;
    }
    if (const auto maximum = InTens(transport, sum.transport, Config("edgeArfKeep1"), Config("edgeArfKeep2"), 1)) {
        estimate.maximum = WithSkill(*maximum, sum.maxSkill);
        estimate.maximumKnown = true;
    }
    return estimate;
}

ArtifactEstimate ArtifactEstimate::Of(const List<Shared<Character>>& heroes, int artifactType) {
    List<ArtifactWorker> workers;
    for (const auto& hero : heroes) {
        // Empty places are skipped, so they count neither as workers nor towards a pair.
        if (hero) workers.Add(ArtifactWorker::Of(*hero, artifactType));
    }
    const auto type = Tables().GetArtifactType(artifactType);
    return Of(workers, type ? type->_bonusCharacterJobGroup : List<int>{});
}

std::optional<int> ArtifactEstimate::IntervalOf(const List<Shared<Character>>& heroes, int artifactType) {
    // Without a hero, Of would answer a known 0 seconds instead of the configured interval.
    if (heroes.Any([](const Shared<Character>& hero) { return hero != nullptr; })) {
        const ArtifactEstimate estimate = Of(heroes, artifactType);
        return estimate.timeKnown ? std::optional(estimate.seconds) : std::nullopt;
    }
    // No produce, no bonus and no skill: the plain factor over nothing.
    return Interval(1, 0, 0);
}
