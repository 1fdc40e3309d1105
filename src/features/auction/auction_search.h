#pragma once

#include <string>

#include "design/core/items/design_item.h"

/// The auction house's search of item names: a literal part of a name, among the kinds that are traded.
namespace AuctionSearch {

/// The kinds of item that the auction house trades.
bool IsTraded(const DesignItemData& design);
/// The row whose name is exactly `name`, if any.
Shared<DesignItemData> ByExactName(const std::string& name);
/// The ids of the traded items whose names contain `text`.
List<int> IdsByName(const std::string& text);

}  // namespace AuctionSearch
