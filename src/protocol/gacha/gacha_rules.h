#pragma once

#include "protocol/gacha/gacha_records.h"

/// The rules of a gacha that the client and the server both apply: which step of a step-up series is on sale, and
/// what a pull costs now. `buyCountOf(gachaId)` answers the account's buy-count record of a gacha, or none.
namespace GachaRules {

/// The step of series `stepGroup` that is on sale now, or none when the series is sold out or can never be pulled.
template <class BuyCountOf>
Shared<GachaGroup> CurrentStep(const List<Shared<GachaGroup>>& groups, int stepGroup, BuyCountOf buyCountOf) {
    List<Shared<GachaGroup>> steps = groups.Where([&](const auto& group) { return group->_stepGroup == stepGroup; });
    if (steps.empty()) return {};
    steps.SortBy([](const auto& group) { return group->_step; });
    const auto bought = [&](const GachaGroup& group) {
        const Shared<GetGatchaBuyCountData> record = buyCountOf(group._idx);
        return record ? record->_buyCount : 0;
    };
    // A last step with a complete value of 0 is never taken at the end of a cycle; when no other step qualifies (each
    // bought and at its limit, or completing after 0 pulls), cycle after cycle would hold the shop for ever. Past the
    // largest buy count every step that completes at all is below its target, so a later cycle can only repeat this
    // one, and the walk ends there with the answer that it would have found.
    int mostBought = 0;
    for (const auto& group : steps) mostBought = std::max(mostBought, bought(*group));
    Shared<GachaGroup> found;
    for (int cycle = 1; !found && cycle <= mostBought + 1; ++cycle) {
        for (const auto& group : steps) {
            const Shared<GetGatchaBuyCountData> record = buyCountOf(group->_idx);
            if (!record || record->_stepCompleteValue < 1 || record->_buyCount < 1 ||
                (record->_buyCount < group->_limitCount &&
                 record->_buyCount < static_cast<std::int64_t>(group->_stepCompleteValue) * cycle)) {
                found = group;
                break;
            }
        }
        const GachaGroup& last = *steps.back();
        if (!found && bought(last) < static_cast<std::int64_t>(last._stepCompleteValue) * cycle) found = steps.back();
    }
    if (found && found->_limitCount >= 1 && bought(*found) >= found->_limitCount) return {};
    return found;
}

/// Every step-up gacha in the catalogue's order or, with `isOnce`, the step on sale of each series.
template <class BuyCountOf>
List<Shared<GachaGroup>> StepUpList(const List<Shared<GachaGroup>>& groups, bool isOnce, BuyCountOf buyCountOf) {
    if (!isOnce) return groups.Where([](const auto& group) { return group->_stepGroup >= 1; });
    List<int> series;
    for (const auto& group : groups) {
        if (group->_stepGroup >= 1 && !series.Contains(group->_stepGroup)) series.Add(group->_stepGroup);
    }
    List<Shared<GachaGroup>> current;
    for (const int stepGroup : series) {
        if (auto step = CurrentStep(groups, stepGroup, buyCountOf)) current.Add(std::move(step));
    }
    return current;
}

/// Whether a pull can be priced: at least one price, and as many prices as price items.
inline bool HasCostAlternatives(const GachaGroup& group) {
    return !group._neededItemIds.empty() && group._neededItemIds.Count() == group._neededPrices.Count();
}

struct Cost {
    int _itemId = 0;
    int _count = 0;
    bool operator==(const Cost&) const = default;
};

/// The first price that `held(itemId)` covers, else the last; nothing for a gacha that cannot be priced.
template <class Held>
Cost CurrentNeedItem(const GachaGroup& group, Held held) {
    if (!HasCostAlternatives(group)) return {};
    for (int i = 0; i < group._neededItemIds.Count(); ++i) {
        if (held(group._neededItemIds[i]) >= group._neededPrices[i])
            return {group._neededItemIds[i], group._neededPrices[i]};
    }
    return {group._neededItemIds.back(), group._neededPrices.back()};
}

/// Whether the account has pulled a gacha as often as it may. A limit of 0 or less is none.
inline bool IsLimitReached(const GachaGroup& group, const Shared<GetGatchaBuyCountData>& record) {
    return record && group._limitCount > 0 && record->_buyCount >= group._limitCount;
}

}  // namespace GachaRules
