#pragma once

#include "model/item.h"
#include "platform/runtime/runtime.h"

class Grid;
struct FortressReward;

/// The count of each item of `items`, in the order in which each first appears.
OrderedMap<int, std::int64_t> SumByItem(const List<Shared<Item>>& items);
OrderedMap<int, std::int64_t> SumByItem(const List<Shared<FortressReward>>& rewards);

/// A card of an item just won, with its sparkle.
void AddGotItemCard(Grid& grid, int designId, std::int64_t count);
