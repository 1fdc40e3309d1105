#pragma once

#include "protocol/shop/advert_records.h"
#include "standin/account.h"

/// A new offer in the tavern after an advert, a few times a day.
void RefreshPubByAdvert(Account& account, PlayAdsParamOutput& out);
