#pragma once

#include "model/item.h"
#include "model/monster.h"
#include "platform/runtime/runtime.h"

class Grid;
class Node;
struct FortressReward;

/// The count of each item of `items`, in the order in which each first appears.
OrderedMap<int, std::int64_t> SumByItem(const List<Shared<Item>>& items);
OrderedMap<int, std::int64_t> SumByItem(const List<Shared<FortressReward>>& rewards);

/// A card of an item just won, with its sparkle.
void AddGotItemCard(Grid& grid, int designId, std::int64_t count);
/// A card for each reward line, unmerged, and "RewardPlus" beside more than three.
void ShowRewardLines(Node& popup, const List<Shared<FortressReward>>& rewards);

/// The honour that a clear has won, in the block "Exp": the gain, its event bonus, and the gauge filling grade by grade
/// from where it stood.
void ShowClearHonor(Node& exp, int curHonorPoint, int getHonorPoint, int eventBonusHonorPoint);

/// The monsters that the last fortress battle or clear caught, as its result popups show and sell them.
struct CaughtMonsters {
    List<std::int64_t> _monsterIdxs;
    List<int> _monsterIds;
    List<Shared<Monster>> _monsterDatas;

    /// A card for each of the caught monsters that has a design row under `grid`. Those still held can be sold,
    /// with a row or without.
    void Show(Grid& grid);
    /// The buy-sell popup with the price of the held ones; a toast when none is held.
    void OfferSale() const;
    /// The give-up check; once confirmed the monsters are sold, and `then` runs. `afterEither` runs on either answer.
    void Sell(std::function<void()> then, std::function<void()> afterEither = {}) const;
};
