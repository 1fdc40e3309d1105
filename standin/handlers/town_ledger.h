#pragma once

#include "protocol/shop/shop_records.h"
#include "standin/account.h"

struct DesignShopData;

/// The week whose income report the account has still to read, as the schedule tells it; 0 for none.
int PendingIncomeWeek(Account& account);

/// Gives what a shop row of a town theme, of facility looks or of an adviser sells.
void DeliverTownPurchase(Account& account, const DesignShopData& shop, BuyItemParamOutput& out);
