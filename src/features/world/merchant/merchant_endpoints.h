/*
 * Declares the two requests about the merchant, one to fetch or dismiss him and one to buy from
 * him; their handlers are private overrides of the Endpoint base.
 */
#pragma once

#include "net/web/endpoint.h"
#include "protocol/world/merchant_records.h"

/// Asks for the wandering merchant, or sends him away.
class WWWGetGeneralStore : public Endpoint<GetGeneralStoreParamInput, GetGeneralStoreParamOutput> {
public:
    WWWGetGeneralStore() : Endpoint("content/item/getGeneralStore/") {}

private:
    void OnSuccess() override;
};

class WWWBuyGeneralStore : public Endpoint<BuyGeneralStoreInput, BuyGeneralStoreOutput> {
public:
    WWWBuyGeneralStore() : Endpoint("content/item/buyGeneralStore/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    void LogPurchase() const;
};
