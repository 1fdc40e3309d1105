#pragma once

#include "protocol/shop/advert_records.h"
#include "standin/account.h"

/// The advert kinds that pay a shop row.
constexpr int kLastShopAdvert = 2;

/// Grants the reward of a shop row that is paid by watching an advert.
void PayShopAdvert(Account& account, const PlayAdsParamInput& in, PlayAdsParamOutput& out);
