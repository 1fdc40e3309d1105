#pragma once

#include "net/web/endpoint.h"
#include "protocol/shop/shop_records.h"

/// Buys a shop row, once or several times, with a currency or an item.
class WWWBuyItem : public Endpoint<BuyItemParamInput, BuyItemParamOutput> {
public:
    WWWBuyItem() : Endpoint("content/item/buyItem/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    bool LogsUnhandledFailure(STATE result) const override;
    void ApplyFunction(const struct DesignShopData& shop);
};

/// Fetches the shop's promotion banners, highest order first.
class WWWGetShopBanner : public Endpoint<WWWParamInput, GetShopBannerParamOutput> {
public:
    WWWGetShopBanner() : Endpoint("content/item/getShopBanner/") {}

private:
    void OnSuccess() override;
};

/// Claims the bonus of a first purchase, which comes as mail.
class WWWGetFirstBuyReward : public Endpoint<GetFirstBuyRewardReq, GetFirstBuyRewardAck> {
public:
    WWWGetFirstBuyReward() : Endpoint("content/item/getFirstBuyReward/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    /// The answer does not test its result: a failed one goes its common way without the error line.
    bool LogsUnhandledFailure(STATE) const override { return false; }
    /// Records the claim when goods were granted, and closes the popup either way.
    void Settle();
    void Claimed();
};

/// Redraws every open list of shop rows after a purchase.
void RefreshShopLists();
/// Redraws the open shop and special shop, keeping their places.
void RefreshMainShops();
/// The same, and the open quick shop list.
void RefreshShopAndQuickLists();
