#pragma once

#include "model/item.h"
#include "platform/widgets/widgets.h"

/// The design type of equipment.
constexpr int kEquipmentItemType = 1;

/// Fills the detail pane of the item screens ("Items/Details"): names, kinds, abilities (with what the next enchant
/// levels would add, unless `withPreview` is false) and the sale and auction notes. Empty for no item.
void ShowItemDetails(View info, const Shared<Item>& item, bool withPreview = true);

/// The abilities of an item, and what its next enchant levels would add.
std::string ItemAbilityText(const Shared<Item>& item);

/// Why an item cannot go to the auction, or "" when it can.
std::string AuctionRestriction(const Item& item);

/// The name of a piece's kind, as toasts that refuse an accessory say it.
std::string ItemSubTypeName(const Item& item);

/// An accessory takes no magic option: true, after telling the player so, for one.
bool RefuseMagicForAccessory(const Item& item);
