// The dungeon and essence lookups whose odds depend on a hero.

#include "design/core/heroes/domain/design_industry.h"
#include "design/core/items/design_item.h"
#include "design/feature/dungeon/dungeon_yield.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/lookup/draws.h"
#include "design/table_manager.h"
#include "model/character.h"

namespace {

/// `base` plus the share of it that each function adds, each share cut to a whole number.
int RaisedBySkills(int base, const SkillFunctions& functions) {
    int raised = base;
    // Each share is taken from base, not from the running sum, so the order of the functions
    // doesn't matter. A base of 100 with values 1.2 and 1.1 gives 130, not 132.
    for (const auto& function : functions) raised += ToInt32(Decimal(base) * (function->getValue() - 1_m));
    return raised;
}

DungeonYields DrawYields(const DungeonYields& yields, int count, const Shared<Character>& hero) {
    // Weights are worked out once per yield before drawing, since the hero's skills stay the same
    // for all draws. Keying by address gives two yields of the same item their own entries.
    OrderedMap<const DungeonYield*, int> weights;
    for (const auto& yield : yields) {
        int& weight = weights.Add(yield.Get(), yield->_seed);
        // A yield whose item has no row keeps its plain seed and can still be drawn.
        if (const auto item = Tables().GetDesignItem(yield->_itemId))
            weight = RaisedBySkills(
                weight,
                Character::GetSkill(hero, SkillKind::deploy_dungeon_item_condition_itemdetailtype, item->_detailType));
    }
    return DrawMany(yields, [&](const auto& yield) { return weights.At(yield.Get()); }, count);
}

// A divisor of 0, from a config value or a shift's penalty, counts as no chance instead of
// dividing by zero.
int QuotientOrZero(int dividend, int divisor) { return divisor == 0 ? 0 : Divide(dividend, divisor); }

int CountYields(const DungeonShift& shift, std::string_view balanceKey, std::string_view minimumKey) {
    const int fullChance =
        Tables().GameConfigInt(minimumKey) + QuotientOrZero(shift.chanceStat, Tables().GameConfigInt(balanceKey));
    // With a minimum of 20, a stat of 300, a balance of 10 and a penalty of 2, the full chance is
    // 50 and the chance 25. Each turn then wins on 26 of 101 numbers and adds at most one yield.
    const int chance = std::clamp(QuotientOrZero(fullChance, shift.penalty), 0, 100);
    int count = 0;
    for (int turn = 0; turn < shift.turn; ++turn) {
        // As on the server, a chance of 0 still wins one draw in 101.
        if (Util::Next(101) <= chance) ++count;
    }
    // Skills raise the count before the industry bonus does, so the bonus works on the raised
    // number.
    count = RaisedBySkills(
        count,
        Character::GetSkill(shift.character, SkillKind::deploy_dungeon_count_condition_attribute, shift.attribute));
    count = static_cast<int>(
        shift.character->CalcIndustryValue(count, IndustryFunctionType::Dungeon_Report, shift.grade, false));
    // The limit is applied last, so no bonus can exceed it. A negative limit gives 0, where
    // std::clamp would need its bounds in order.
    return std::max(0, std::min(count, shift.countLimit));
}

template <class Row>
List<Row> FindsWithinReach(const OrderedMap<int, Row>& rows, int honorId, const Character& hero) {
    const int search = hero.getSearch();
    return rows.Where([&](const Row& row) { return row->CanBeFound(honorId, search); });
}

int EssenceWeight(const DesignEssenceProductionData& essence, const Character& hero) {
    Decimal bonus;
    // The bonuses of all matching functions are summed before the seed is multiplied once. Values
    // of 1.2 and 1.3 make 0.5, which turns a seed of 50 into 75. A sum of 0 or less leaves the
    // seed alone, so skills can't make an essence rarer.
    for (const auto& function : hero.GetSkill(SkillKind::stat_search, essence._type))
        bonus += function->getValue() - 1_m;
    return bonus > 0_m ? ToInt32((bonus.ToDouble() + 1) * essence._seed) : essence._seed;
}

}  // namespace

DungeonYields DungeonLookups::GetResourceBySeed(int index, int stat, int count, const Shared<Character>& character) {
    return DrawYields(GetResource(index, stat), count, character);
}

DungeonYields DungeonLookups::GetResourceBySeed(int index, int stat, const DungeonShift& shift) {
    // The shift decides only how many yields are drawn; its hero also tilts which ones, through
    // the overload with a count.
    return GetResourceBySeed(index, stat, CountYields(shift, "RESOURCE_BALANCE", "RESOURCE_MIN"), shift.character);
}

DungeonYields DungeonLookups::GetRelicBySeed(int index, int stat, int count, const Shared<Character>& character) {
    return DrawYields(GetRelic(index, stat), count, character);
}

DungeonYields DungeonLookups::GetRelicBySeed(int index, int stat, const DungeonShift& shift) {
    return GetRelicBySeed(index, stat, CountYields(shift, "RELIC_BALANCE", "RELIC_MIN"), shift.character);
}

Shared<DesignEssenceProductionData> EssenceLookups::getEssenceProduction(int honorId,
                                                                         const Shared<Character>& deployChar) {
    const auto essences =
        FindsWithinReach(TableOf<DesignEssenceProduction>()._dicDesignEssenceProduction, honorId, *deployChar);
    // Reach decides which essences take part, and the hero's search skill for the essence's type
    // then shifts their odds.
    return Util::PickWeighted(essences, [&](const auto& essence) { return EssenceWeight(*essence, *deployChar); });
}

Shared<DesignEventEssenceProductionData> EssenceLookups::getEventEssenceProduction(
    int honorId, const Shared<Character>& deployChar) {
    const auto& sanctums = TableOf<DesignEventEssenceProduction>()._dicEventEssenceProduction;
    // Event finds use the plain seed, so the hero affects what is within reach but not the odds
    // among those rows.
    return Util::PickWeighted(FindsWithinReach(sanctums, honorId, *deployChar), &FindOdds::_seed);
}

Shared<DesignEventEssenceInviteData> EssenceLookups::getEventEssenceInvite(int honorId,
                                                                           const Shared<Character>& deployChar) {
    const auto& sanctums = TableOf<DesignEventEssenceInvite>()._dicEventEssenceInvite;
    return Util::PickWeighted(FindsWithinReach(sanctums, honorId, *deployChar), &FindOdds::_seed);
}
